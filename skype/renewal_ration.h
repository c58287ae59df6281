#pragma once

#include <windows.h>

namespace quorvane {

// A renewal attaches again to a Skype whose window is still there. The queries that follow can fail
// just like the command that caused it, so renewals are rationed or they would never end.
class RenewalRation {
 public:
  bool take() {
    const DWORD now = GetTickCount();
    if (now - periodStart_ >= kPeriodMs) taken_ = 0;
    if (taken_ == kPerPeriod) return false;
    if (taken_++ == 0) periodStart_ = now;
    return true;
  }

 private:
  static constexpr int kPerPeriod = 2;
  static constexpr DWORD kPeriodMs = 30'000;

  DWORD periodStart_ = 0;
  int taken_ = 0;
};

}  // namespace quorvane
