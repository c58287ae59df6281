#include "skype/hang_guard.h"

namespace quorvane {
namespace {

constexpr UINT kSendTimeoutMs = 3000;
constexpr UINT kProbeTimeoutMs = 100;
constexpr DWORD kProbePauseMs = 500;

}  // namespace

bool HangGuard::send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const unsigned signsBefore = signsOfLife_;
  DWORD_PTR result = 0;
  if (SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result)) {
    return result != 0;
  }
  if (!IsWindow(window)) return false;
  hung_ = true;
  lastProbeTime_.reset();
  // The time may have gone into this side's own work on answers that came inside the send.
  return signsOfLife_ != signsBefore && !stillHangs(window);
}

bool HangGuard::stillHangs(HWND window) {
  if (!hung_) return false;
  if (lastProbeTime_ && GetTickCount() - *lastProbeTime_ < kProbePauseMs) return true;

  const bool responds =
      SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kProbeTimeoutMs, nullptr);
  lastProbeTime_ = GetTickCount();
  hung_ = !responds && IsWindow(window);
  return hung_;
}

}  // namespace quorvane
