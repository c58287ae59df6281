// What all dialogs and pages share. They are modeless, so the host's message loop must know them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "core/text.h"

namespace quorvane {

// The login that a dialog is about.
using DialogTarget = TextBuffer<128>;

// The one window of a kind of dialog, or none.
class DialogWindow {
 public:
  // Replaces the window that is open. The new one is hidden, and its procedure is initialised
  // before `handle` knows it.
  void create(int templateId, HWND parent, DLGPROC procedure);
  void close();

  // A page is gone without notice when the host destroys its parent.
  bool isOpen() const { return IsWindow(window_); }
  HWND handle() const { return window_; }

  void show() const { ShowWindow(window_, SW_SHOW); }
  void hide() const { ShowWindow(window_, SW_HIDE); }
  void moveTo(int x, int y) const;

 private:
  HWND window_ = nullptr;
};

std::string readField(HWND dialog, int control, size_t maxLength = 127);
void setField(HWND dialog, int control, std::string_view text);
void translateLabel(HWND dialog, int control, std::string_view key);
void showErrorBox(HWND dialog, std::string_view key);

// The login in the dialog's text field. If what stands there is none, says so and returns "".
std::string readLoginField(HWND dialog);

}  // namespace quorvane
