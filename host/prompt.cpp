#include "host/prompt.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/table.h"

namespace quorvane {
namespace {

struct Button {
  int id;
  std::string_view logLine;
};

constexpr Button kButtons[] = {
    {IDOK, "\t\tOK"},
    {IDCANCEL, "\t\tCANCEL"},
    {IDCLOSE, "\t\tCLOSE"},
};

void initialize(const Prompt& prompt, HWND dialog) {
  debugLog(prompt.log.initialization, prompt.target ? prompt.target->c_str() : "");
  SetWindowTextA(dialog, getTranslation(prompt.titleKey));
  translateLabel(dialog, prompt.labelId, prompt.labelKey);
  prompt.prepareField(dialog);
}

void close(const Prompt& prompt) {
  if (prompt.forgetsTarget) *prompt.target = "";
  prompt.window->close();
}

void onCommand(const Prompt& prompt, HWND dialog, int id) {
  debugLog(prompt.log.command);
  const Button* button = findRow(kButtons, &Button::id, id);
  if (!button) return;
  if (prompt.log.namesButtons) debugLog(button->logLine);

  if (id == IDOK) {
    if (!prompt.confirm(dialog)) return;
    ShowWindow(dialog, SW_HIDE);
  }
  // Confirming gives the host the floor, and it may have opened the next dialog of this kind.
  if (prompt.window->handle() == dialog) close(prompt);
}

}  // namespace

void openPrompt(const Prompt& prompt, DLGPROC procedure) {
  prompt.window->create(prompt.templateId, hostWindow(), procedure);
  prompt.window->show();
}

void runPrompt(const Prompt& prompt, HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) {
    initialize(prompt, dialog);
  } else if (message == WM_COMMAND) {
    onCommand(prompt, dialog, LOWORD(wParam));
  } else if (message == WM_CLOSE) {
    if (!prompt.log.closeBox.empty()) debugLog(prompt.log.closeBox);
    close(prompt);
  }
}

}  // namespace quorvane
