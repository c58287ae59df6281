#include "host/prefs_page.h"

#include <windowsx.h>

#include "core/debug_log.h"
#include "core/localization.h"
#include "core/settings.h"
#include "core/update_check.h"
#include "resources/resource.h"

namespace quorvane {

DialogWindow prefsDialogWnd;

namespace {

struct CheckBox {
  int control;
  bool Settings::*setting;
  std::string_view labelKey;  // Empty: the box keeps the text of the template.
};

constexpr CheckBox kCheckBoxes[] = {
    {IDC_AUTO_START, &Settings::skypeAutoStart, "launchSkypeOnStartupLblPref"},
    {IDC_AUTO_STOP, &Settings::skypeAutoStop, "shutdownSkypeOnShutdownLblPref"},
    {IDC_DEBUG_MODE, &Settings::DebugMode, "debugFileLblPref"},
    {IDC_CHECK_INSTALLED, &Settings::checkIfSkypeIsInstalled, "checkSkypeInstalledLblPref"},
    {IDC_RECONNECT, &Settings::reconnectOnError68, "reconnectOn68ErrorLblPref"},
    {IDC_CATCH_MESSAGES, &Settings::catchMessageInTrillian, "textMessageInTrillianLblPref"},
    {IDC_KEEP_INVISIBLE, &Settings::autoChangeStatusOnInvisibleStatus,
     "keepInvisibleStatusLblPref"},
    {IDC_WINDOW_ON_CALL, &Settings::openChatWindowOnCall, "openChatWindowOnCallLblPref"},
    {IDC_IMPORT_SKYPEOUT, &Settings::importSkypeOutContact, "importSkypeoutContactLblPref"},
    {IDC_CHECK_UPDATES, &Settings::checkUpdates, "checkUpdatesOnStartupLblPref"},
    {IDC_POPUP_ON_START, &Settings::popupOnSkypeStart, "tooltipOnSkypeStartupLblPref"},
    {IDC_MESSAGE_ON_CRASH, &Settings::messageOnCrash, ""},
};

// The list sorts itself and its texts may read alike, so each item carries its meaning.
void addChoice(HWND list, std::string_view key, DoubleClick meaning) {
  const int index = ComboBox_AddString(list, getTranslation(key));
  ComboBox_SetItemData(list, index, meaning);
}

DoubleClick meaningOf(HWND list, int index) {
  const bool calls = ComboBox_GetItemData(list, index) == static_cast<LRESULT>(DoubleClick::Call);
  return calls ? DoubleClick::Call : DoubleClick::Chat;
}

INT_PTR CALLBACK prefsDialog(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  debugLog("WM_COMMAND");
  if (LOWORD(wParam) == IDC_CHECK_NOW) requestLatestVersion(UpdateCheck::OnRequest);
  return FALSE;
}

void createPage(const prefsPageRecord& record) {
  prefsDialogWnd.create(IDD_PREFERENCES, record.parent, prefsDialog);
  prefsDialogWnd.moveTo(record.x, record.y);

  HWND page = prefsDialogWnd.handle();
  for (const CheckBox& box : kCheckBoxes) {
    if (!box.labelKey.empty()) translateLabel(page, box.control, box.labelKey);
  }
  translateLabel(page, IDC_CHECK_NOW, "checkUpdateButtonPref");
  addChoice(GetDlgItem(page, IDC_CHOICE), "callContactLblPref", DoubleClick::Call);
  addChoice(GetDlgItem(page, IDC_CHOICE), "chatContactLblPref", DoubleClick::Chat);
}

void showSettings(HWND page) {
  for (const CheckBox& box : kCheckBoxes) {
    CheckDlgButton(page, box.control, settings.*box.setting ? BST_CHECKED : BST_UNCHECKED);
  }
  HWND list = GetDlgItem(page, IDC_CHOICE);
  ComboBox_SetCurSel(list, meaningOf(list, 0) == settings.onDoubleClick ? 0 : 1);
}

void takeSettings(HWND page) {
  for (const CheckBox& box : kCheckBoxes) {
    settings.*box.setting = IsDlgButtonChecked(page, box.control) == BST_CHECKED;
  }
  HWND list = GetDlgItem(page, IDC_CHOICE);
  settings.onDoubleClick = meaningOf(list, ComboBox_GetCurSel(list));
}

}  // namespace

void prefsShow(prefsPageRecord* record) {
  debugLog("prefsShow");
  if (!record || textOf(record->section) != kPluginName) return;
  copyText(record->title, "Quorvane Prefs");
  copyText(record->heading, getTranslation("prefsTitlePref"));
  record->unknown4A0 = 0;

  if (record->action == kPageShow) {
    if (!prefsDialogWnd.isOpen()) createPage(*record);
    showSettings(prefsDialogWnd.handle());
    prefsDialogWnd.show();
  } else if (record->action == kPageHide) {
    prefsDialogWnd.hide();
  }
}

void prefsAction(const prefsPageRecord* record) {
  debugLog("prefsAction");
  if (!record) return;
  const bool saves = record->action == kPrefsApply || record->action == kPrefsOk;
  const bool closes = record->action == kPrefsCancel || record->action == kPrefsOk;

  if (saves && prefsDialogWnd.isOpen()) takeSettings(prefsDialogWnd.handle());
  if (closes) prefsDialogWnd.close();
  if (saves) savePrefsToFile();
}

}  // namespace quorvane
