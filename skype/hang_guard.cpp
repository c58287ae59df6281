#include "skype/hang_guard.h"

namespace quorvane {
namespace {

constexpr UINT kSendTimeoutMs = 3000;
constexpr UINT kProbeTimeoutMs = 100;
constexpr DWORD kProbePauseMs = 500;

}  // namespace

DWORD_PTR HangGuard::send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &result)) {
    return result;
  }
  hung_ = IsWindow(window);
  lastProbeTime_.reset();
  return 0;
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
