// The bits of Windows that the stand-ins share: a window, and a message loop to wait in.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quorvane::standin {

// A hidden top-level window. Where the handler returns nothing, Windows does the usual.
class Window {
 public:
  using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

  explicit Window(const char* className, Handler handler = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND handle() const { return handle_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Handler handler_;
  HWND handle_;
};

// Serves this thread's messages until there are none.
void pump();

// Serves them until the condition holds or the time is up; returns whether it holds.
bool pumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 20'000);
void pumpFor(DWORD durationMs);

// WM_COPYDATA with a terminated text.
LRESULT sendText(HWND to, HWND from, const std::string& text);
std::string receivedText(LPARAM copyData);

// Where the build has put the DLL, the languages and the stand-in Skype.
std::filesystem::path programDirectory();

// Wine swallows a crash inside a window procedure. From now on any crash ends the process.
void exitOnCrash();

}  // namespace quorvane::standin
