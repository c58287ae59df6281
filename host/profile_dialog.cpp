#include "host/profile_dialog.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/table.h"
#include "resources/resource.h"
#include "skype/commands.h"

namespace quorvane {

DialogWindow profilDialogWnd;

namespace {

constexpr size_t kMaxCaptionLength = 127;

DialogTarget profilTarget;

std::string asItComes(std::string_view value) { return std::string(value); }

// 19840229 is 29/02/1984. Skype says 0 when there is no date.
std::string asDate(std::string_view value) {
  if (value.size() == 8 && std::ranges::all_of(value, isDigit)) {
    return format("%s/%s/%s", value.substr(6), value.substr(4, 2), value.substr(0, 4));
  }
  return std::string(value.size() >= 4 ? value : "");
}

// "fr French" is French.
std::string withoutCode(std::string_view value) {
  return std::string(value.size() > 4 && value[2] == ' ' ? value.substr(3) : value);
}

struct Field {
  std::string_view property;
  int control;
  int label;
  std::string_view labelKey;
  std::string (*present)(std::string_view value) = asItComes;
};

constexpr Field kFields[] = {
    {"BIRTHDAY", IDC_PROFILE_BIRTHDAY, IDC_BIRTHDAY_LABEL, "birthdayLblProfilWindow", asDate},
    {"SEX", IDC_PROFILE_SEX, IDC_SEX_LABEL, "sexLblProfilWindow"},
    {"LANGUAGE", IDC_PROFILE_LANGUAGE, IDC_LANGUAGE_LABEL, "languageLblProfilWindow", withoutCode},
    {"COUNTRY", IDC_PROFILE_COUNTRY, IDC_COUNTRY_LABEL, "countryLblProfilWindow", withoutCode},
    {"PROVINCE", IDC_PROFILE_STATE, IDC_STATE_LABEL, "stateLblProfilWindow"},
    {"CITY", IDC_PROFILE_CITY, IDC_CITY_LABEL, "cityLblProfilWindow"},
    {"PHONE_OFFICE", IDC_PROFILE_OFFICE, IDC_OFFICE_LABEL, "officePhoneLblProfilWindow"},
    {"PHONE_HOME", IDC_PROFILE_HOME, IDC_HOME_LABEL, "homePhoneLblProfilWindow"},
    {"PHONE_MOBILE", IDC_PROFILE_MOBILE, IDC_MOBILE_LABEL, "mobilePhoneLblProfilWindow"},
};

void initialize(HWND dialog) {
  const std::string caption(
      cut(format(getTranslation("titleProfilWindow"), profilTarget), kMaxCaptionLength));
  debugLog("profilDialog WM_INITDIALOG %s", caption);
  SetWindowTextA(dialog, caption.c_str());
  for (const Field& field : kFields) translateLabel(dialog, field.label, field.labelKey);
}

void close(std::string_view logLine) {
  debugLog(logLine);
  profilDialogWnd.hide();
  profilDialogWnd.close();
}

// There is no Cancel button, and Escape does nothing.
INT_PTR CALLBACK profilDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  const int command = message == WM_COMMAND ? LOWORD(wParam) : 0;
  if (message == WM_INITDIALOG) initialize(dialog);
  if (message == WM_CLOSE) close("profilDialog WM_CLOSE");
  if (command == IDOK) close("profilDialog WM_COMMAND IDOK");
  if (command == IDCLOSE) close("profilDialog WM_COMMAND IDCLOSE");
  return FALSE;
}

}  // namespace

void openProfileDialog(std::string_view login) {
  profilTarget = login;
  profilDialogWnd.create(IDD_PROFILE, hostWindow(), profilDialog);
  getProfil(login);
  profilDialogWnd.show();
}

void showProfileValue(std::string_view login, std::string_view property, std::string_view value) {
  if (!profilDialogWnd.handle() || profilTarget != login) return;
  if (const Field* field = findRow(kFields, &Field::property, property)) {
    setField(profilDialogWnd.handle(), field->control, field->present(value));
  }
}

}  // namespace quorvane
