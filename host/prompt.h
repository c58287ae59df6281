// A prompt is a small dialog with one label, one field, OK and Cancel.
#pragma once

#include <string_view>

#include "host/dialog_window.h"

namespace quorvane {

// What a prompt writes to the debug log; an empty line is not written.
struct PromptLog {
  std::string_view initialization;  // Takes the target.
  std::string_view command;
  std::string_view closeBox;
  bool namesButtons = true;
};

struct Prompt {
  DialogWindow* window;
  int templateId;
  std::string_view titleKey;
  int labelId;
  std::string_view labelKey;
  PromptLog log;

  void (*prepareField)(HWND dialog);
  bool (*confirm)(HWND dialog);  // Returns false to keep the dialog open.

  DialogTarget* target = nullptr;
  bool forgetsTarget = false;  // When it closes.
};

void openPrompt(const Prompt& prompt, DLGPROC procedure);

void runPrompt(const Prompt& prompt, HWND dialog, UINT message, WPARAM wParam);

template <const Prompt& Description>
INT_PTR CALLBACK promptProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  runPrompt(Description, dialog, message, wParam);
  return FALSE;
}

}  // namespace quorvane
