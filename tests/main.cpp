/*
 * Runs all the tests under a watchdog that ends the process when one takes too long, prints a
 * summary and returns the exit code.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include <gmock/gmock.h>

#include "standins/desktop.h"

namespace {

// Ends the run when one test hangs.
class Watchdog : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    // The period of 0 makes the timer fire once, after 300,000 ms or five minutes. It runs on the
    // timer's own thread and so works while the test's thread is stuck.
    CreateTimerQueueTimer(&timer_, nullptr, bark, nullptr, kLimitMs, 0, WT_EXECUTEINTIMERTHREAD);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    DeleteTimerQueueTimer(nullptr, timer_, nullptr);
  }

  static void CALLBACK bark(void*, BOOLEAN) {
    std::puts("The test hangs.");
    // TerminateProcess does not flush the C library's buffers, so without this the message could
    // be lost.
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 2);
  }

  static constexpr DWORD kLimitMs = 300'000;
  HANDLE timer_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // The output is read outside Wine.
  quorvane::standin::exitOnCrash();
  testing::InitGoogleMock(&argc, argv);
  GTEST_FLAG_SET(color, "no");
  // The listener list takes ownership and deletes the watchdog.
  testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
  const int result = RUN_ALL_TESTS();

  const testing::UnitTest& run = *testing::UnitTest::GetInstance();
  std::printf("%d passed, %d failed\n", run.successful_test_count(), run.failed_test_count());
  // A filter that matches no test would otherwise count as success, since RUN_ALL_TESTS returns 0
  // then.
  return run.test_to_run_count() > 0 ? result : 1;
}
