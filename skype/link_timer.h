#pragma once

#include <windows.h>

#include <optional>

namespace quorvane {

// The handshake's one timer: setting it replaces whatever was pending.
class LinkTimer {
 public:
  void set(HWND owner, TIMERPROC procedure) {
    kill();
    const UINT_PTR chosenId = SetTimer(owner, kId, kDelayMs, procedure);
    owner_ = owner;
    pendingId_ = owner ? kId : chosenId;  // Without a window, Windows chooses the id.
  }

  void kill() {
    if (pendingId_) KillTimer(owner_, *pendingId_);
    pendingId_.reset();
  }

 private:
  static constexpr UINT_PTR kId = 0;
  static constexpr UINT kDelayMs = 2000;

  HWND owner_ = nullptr;
  std::optional<UINT_PTR> pendingId_;
};

}  // namespace quorvane
