#pragma once

#include <windows.h>

#include <optional>

namespace quorvane {

// Sends to another program's window without letting that program freeze this one. A window that
// has let one send time out counts as hung, and costs next to nothing until it responds again.
class HangGuard {
 public:
  // Synchronous, and re-entrant like SendMessage. Returns whether the window took the message.
  bool send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Checks on a hung window, briefly and not too often.
  bool stillHangs(HWND window);

  bool sawHang() const { return hung_; }

  // The window has sent something itself.
  void noteSignOfLife() {
    hung_ = false;
    ++signsOfLife_;
  }

 private:
  bool hung_ = false;
  unsigned signsOfLife_ = 0;
  std::optional<DWORD> lastProbeTime_;
};

}  // namespace quorvane
