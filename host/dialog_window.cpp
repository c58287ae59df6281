#include "host/dialog_window.h"

#include <utility>

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/message_box.h"
#include "core/module.h"
#include "core/records/services.h"
#include "resources/resource.h"

namespace quorvane {
namespace {

HWND myCreateDialog(HINSTANCE instance, int templateId, HWND parent, DLGPROC procedure) {
  debugLog("myCreateDialog");
  HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), parent, procedure, 0);
  if (dialog) sendToHost("dialogAdd", det{.dialog = dialog});
  return dialog;
}

void myDestroyDialog(HWND dialog) {
  debugLog("myDestroyDialog");
  sendToHost("dialogRemove", det{.dialog = dialog});
  DestroyWindow(dialog);
}

}  // namespace

void DialogWindow::create(int templateId, HWND parent, DLGPROC procedure) {
  close();
  // After "unload" nothing would close it again.
  if (hasHost()) window_ = myCreateDialog(instanceHandle, templateId, parent, procedure);
}

void DialogWindow::close() {
  if (window_) myDestroyDialog(std::exchange(window_, nullptr));
}

void DialogWindow::moveTo(int x, int y) const {
  SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

std::string readField(HWND dialog, int control, size_t maxLength) {
  std::string text(maxLength, '\0');
  text.resize(GetDlgItemTextA(dialog, control, text.data(), static_cast<int>(maxLength + 1)));
  return text;
}

void setField(HWND dialog, int control, std::string_view text) {
  SetDlgItemTextA(dialog, control, std::string(text).c_str());
}

void translateLabel(HWND dialog, int control, std::string_view key) {
  SetDlgItemTextA(dialog, control, getTranslation(key));
}

void showErrorBox(HWND dialog, std::string_view key) {
  showMessageBox(dialog, getTranslation(key), getTranslation("titleError"), MB_OK);
}

// A blank inside would end the login early in a command: "MESSAGE john smith hi" goes to john.
std::string readLoginField(HWND dialog) {
  std::string login(trim(readField(dialog, IDC_TEXT)));
  if (isOneWord(login)) return login;
  showErrorBox(dialog, "skypeIdError");
  return {};
}

}  // namespace quorvane
