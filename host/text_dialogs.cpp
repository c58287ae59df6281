#include "host/text_dialogs.h"

#include "core/identity.h"
#include "core/settings.h"
#include "host/message_windows.h"
#include "host/prompt.h"
#include "resources/resource.h"
#include "skype/commands.h"

namespace quorvane {

DialogWindow sendDialogWnd;
DialogWindow callDialogWnd;
DialogWindow askAuthDialogWnd;
DialogWindow moodDialogWnd;

namespace {

DialogTarget authTarget;

void focusField(HWND dialog) { SetFocus(GetDlgItem(dialog, IDC_TEXT)); }

void offerText(HWND dialog, std::string_view text) {
  setField(dialog, IDC_TEXT, text);
  focusField(dialog);
}

bool confirmSend(HWND dialog) {
  const std::string login = readLoginField(dialog);
  if (login.empty()) return false;
  envoyerMessage(login, OpenedBy::User);
  return true;
}

// Taken as typed: it may be a list of logins, or a number with blanks.
bool confirmCall(HWND dialog) {
  const std::string partners = readField(dialog, IDC_TEXT);
  if (partners.empty()) {
    showErrorBox(dialog, "skypeIdError");
    return false;
  }
  appeler(partners);
  return true;
}

bool confirmAskAuth(HWND dialog) {
  onAddContactClick(std::string(authTarget), readField(dialog, IDC_TEXT));
  return true;
}

bool confirmMood(HWND dialog) {
  setMoodText(readField(dialog, IDC_TEXT));
  return true;
}

bool confirmLocalName(HWND dialog) {
  const std::string name = readField(dialog, IDC_TEXT);
  settings.localName = name.size() >= 2 ? name.c_str() : identity.ownFullName.c_str();
  return true;
}

constexpr Prompt kSendPrompt{
    .window = &sendDialogWnd,
    .templateId = IDD_SEND_MESSAGE,
    .titleKey = "titleSendIMWindow",
    .labelId = IDC_SEND_LABEL,
    .labelKey = "sendIMLblSendIMWindow",
    .log = {"sendDialog\tWM_INITDIALOG", "sendDialog\n\tWM_COMMAND", "sendDialog\n\tWM_CLOSE"},
    .prepareField = focusField,
    .confirm = confirmSend,
};

constexpr Prompt kCallPrompt{
    .window = &callDialogWnd,
    .templateId = IDD_CALL,
    .titleKey = "titleCallWindow",
    .labelId = IDC_CALL_LABEL,
    .labelKey = "callLblCallWindow",
    .log = {"callDialog\tWM_INITDIALOG", "callDialog\tWM_COMMAND", "callDialog\tWM_CLOSE"},
    .prepareField = focusField,
    .confirm = confirmCall,
};

constexpr Prompt kAskAuthPrompt{
    .window = &askAuthDialogWnd,
    .templateId = IDD_ASK_AUTH,
    .titleKey = "titleAuthWindow",
    .labelId = IDC_ASK_AUTH_LABEL,
    .labelKey = "titleInvitationWindow",
    .log = {.initialization = "askAuthDialog: WM_INITDIALOG %s",
            .command = "askAuthDialog: WM_COMMAND",
            .closeBox = "",
            .namesButtons = false},
    .prepareField = focusField,
    .confirm = confirmAskAuth,
    .target = &authTarget,
    .forgetsTarget = true,
};

constexpr Prompt kMoodPrompt{
    .window = &moodDialogWnd,
    .templateId = IDD_OWN_TEXT,
    .titleKey = "titleMoodWindow",
    .labelId = IDC_OWN_TEXT_LABEL,
    .labelKey = "moodLblMoodWindow",
    .log = {"sendMood\tWM_INITDIALOG", "sendMood\n\tWM_COMMAND", "sendMood\n\tWM_CLOSE"},
    .prepareField = [](HWND dialog) { offerText(dialog, identity.ownMood); },
    .confirm = confirmMood,
};

constexpr Prompt kLocalNamePrompt{
    .window = &moodDialogWnd,
    .templateId = IDD_OWN_TEXT,
    .titleKey = "titleLocalNameWindow",
    .labelId = IDC_OWN_TEXT_LABEL,
    .labelKey = "localNameWindow",
    .log = {"localNameDialog\tWM_INITDIALOG", "localNameDialog\n\tWM_COMMAND",
            "localNameDialog\n\tWM_CLOSE"},
    .prepareField = [](HWND dialog) { offerText(dialog, settings.localName); },
    .confirm = confirmLocalName,
};

constexpr auto sendDialog = promptProcedure<kSendPrompt>;
constexpr auto callDialog = promptProcedure<kCallPrompt>;
constexpr auto askAuthDialog = promptProcedure<kAskAuthPrompt>;
constexpr auto sendMood = promptProcedure<kMoodPrompt>;
constexpr auto localNameDialog = promptProcedure<kLocalNamePrompt>;

}  // namespace

void openSendDialog() { openPrompt(kSendPrompt, sendDialog); }

void openCallDialog() { openPrompt(kCallPrompt, callDialog); }

void openAskAuthDialog(std::string_view login) {
  authTarget = login;
  openPrompt(kAskAuthPrompt, askAuthDialog);
}

void openMoodDialog() { openPrompt(kMoodPrompt, sendMood); }

void openLocalNameDialog() { openPrompt(kLocalNamePrompt, localNameDialog); }

}  // namespace quorvane
