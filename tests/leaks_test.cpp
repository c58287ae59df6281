#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

// Wine does not count handles for us, so every likely value is tried.
int countKernelHandles() {
  int count = 0;
  for (uintptr_t value = 4; value < 0x1000; value += 4) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
  }
  return count;
}

int countWindows() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND, LPARAM counter) CALLBACK {
        ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

class Leaks : public BothTimings {
 protected:
  // Ends with the handshake's timer pending.
  void liveOnce(bool hostSkipsStop) {
    logIn();
    skype.receive(kBobsChat, "bob", "Lunch?");
    openEveryDialog();
    const ATOM windowClass = GetClassWord(skype.client, GCW_ATOM);
    char className[64];
    ASSERT_TRUE(GetClipboardFormatNameA(windowClass, className, sizeof(className)));

    if (hostSkipsStop) host.unload();
    host.shutDown();
    EXPECT_FALSE(GetWindow(frame.handle(), GW_CHILD));
    EXPECT_FALSE(GetClipboardFormatNameA(windowClass, className, sizeof(className)));
  }
};
UNDER_BOTH_TIMINGS(Leaks);

TEST_P(Leaks, NothingOutlivesTheLibrary) {
  const auto census = [] {
    return std::tuple(countWindows(), countKernelHandles(), countGdiObjects());
  };
  liveOnce(false);  // Windows sets up some things of its own on first use.
  const auto before = census();
  for (int round = 0; round < 6; ++round) liveOnce(round % 2 == 1);
  EXPECT_EQ(census(), before);

  EXPECT_FALSE(KillTimer(host.mainWindow->handle(), 0));
  host.mainWindow.reset();
  liveOnce(false);
  pumpFor(kPastTheTimerMs);  // A timer without a window would now call into nothing.
}

}  // namespace
}  // namespace quorvane::standin
