/*
 * Gives the calling thread hidden windows, message loops to wait in, and texts sent by
 * WM_COPYDATA. A window's messages reach its handler through the object pointer stored in the
 * window, and posted ones wait until the thread pumps. Both timed waits come down to pump, so
 * handlers run nested inside a wait.
 */
#include "standins/desktop.h"

#include <cstdio>
#include <cstring>

namespace quorvane::standin {
namespace {

LONG CALLBACK reportCrash(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& crash = *pointers->ExceptionRecord;
  constexpr DWORD kSystemErrorBits = 0xC0000000;
  // The top four bits tell an error from the rest: 0xC0000005, an access violation, gives
  // 0xC0000000 and is reported, while a C++ throw under MSVC, 0xE06D7363, gives 0xE0000000 and
  // passes on to its catch.
  if ((crash.ExceptionCode & 0xF0000000) != kSystemErrorBits) return EXCEPTION_CONTINUE_SEARCH;
  std::printf("Crash %lx at %p (Quorvane.dll is at %p)\n", crash.ExceptionCode,
              crash.ExceptionAddress, static_cast<void*>(GetModuleHandleA("Quorvane.dll")));
  // TerminateProcess skips the C runtime's flushing, so the line could be lost without this.
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

Window::Window(const char* className, Handler handler) : handler_(std::move(handler)) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);  // Fails harmlessly from the second window on.
  handle_ = CreateWindowA(className, "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 460, nullptr, nullptr,
                          nullptr, nullptr);
  // Messages sent during creation find no pointer yet and get the default treatment.
  SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Window::~Window() {
  // Detached first, so that the messages of the destruction no longer reach the handler.
  SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self && self->handler_) {
    const Handler handler = self->handler_;  // It may destroy its own window.
    if (const auto result = handler(message, wParam, lParam)) return *result;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void pump() {
  for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
}

bool pumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  constexpr DWORD kPollMs = 10;
  // The unsigned difference survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32 ms.
  for (const DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs;) {
    pump();
    if (condition()) return true;
    // Wakes early for input; the 10 ms limit also catches a condition that changes without a
    // message.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
  }
  pump();
  return condition();
}

void pumpFor(DWORD durationMs) {
  pumpUntil([] { return false; }, durationMs);
}

LRESULT sendText(HWND to, HWND from, const std::string& text) {
  COPYDATASTRUCT data{0, static_cast<DWORD>(text.size() + 1), const_cast<char*>(text.c_str())};
  return SendMessageA(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from),
                      reinterpret_cast<LPARAM>(&data));
}

// Strict: a text that is not terminated exactly at its size reads as a complaint.
std::string receivedText(LPARAM copyData) {
  const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(copyData);
  const auto* text = static_cast<const char*>(data.lpData);
  // "Hi" must come with size 3, two characters plus the terminator. Size 2 lacks the terminator,
  // and size 4 has something after it.
  if (data.dwData != 0 || strnlen(text, data.cbData) + 1 != data.cbData) return "MALFORMED";
  return text;
}

std::filesystem::path programDirectory() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).parent_path();
}

void exitOnCrash() { AddVectoredExceptionHandler(1, reportCrash); }

}  // namespace quorvane::standin
