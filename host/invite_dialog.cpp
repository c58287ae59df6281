#include "host/invite_dialog.h"

#include "core/debug_log.h"
#include "core/identity.h"
#include "host/message_windows.h"
#include "host/prompt.h"
#include "model/registries.h"
#include "resources/resource.h"
#include "skype/lookups.h"
#include "skype/sender.h"

namespace quorvane {

DialogWindow inviteDialogWnd;
DialogTarget inviteTarget;

namespace {

constexpr size_t kMaxChoiceLength = 128;

bool canBeInvited(const QuorvaneContact& contact) {
  return !isOneOf(contact.getStatus(), {"", "Offline", "offline", "Skypeout", kAuthStatus}) &&
         !isOneOf(contact.getLogin(), {inviteTarget, identity.ownLogin});
}

void offerContacts(HWND dialog) {
  SendDlgItemMessageA(dialog, IDC_CHOICE, CB_RESETCONTENT, 0, 0);
  for (const auto& [login, contact] : contactMap) {
    debugLog("\t%s", login);
    if (!contact || !canBeInvited(*contact)) continue;
    SendDlgItemMessageA(dialog, IDC_CHOICE, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(login.c_str()));
  }
}

bool invite(HWND dialog) {
  const std::string login = readField(dialog, IDC_CHOICE, kMaxChoiceLength);
  debugLog("%s", login);
  inviteDialogWnd.close();

  if (const auto chat = getChatID(inviteTarget)) {
    sendCommand("ALTER CHAT %s addmembers %s", *chat, login);
  } else {
    postNotice(inviteTarget, "You have to start a conversation to Invite someone else.",
               identity.ownFullName, nameIsContact(inviteTarget));
  }
  return true;
}

constexpr Prompt kInvitePrompt{
    .window = &inviteDialogWnd,
    .templateId = IDD_INVITE,
    .titleKey = "titleInvitationWindow",
    .labelId = IDC_INVITE_LABEL,
    .labelKey = "inviteLblInvitationWindow",
    .log = {"inviteDialog: WM_INITDIALOG %s", "inviteDialog: WM_COMMAND", "inviteDialog: WM_CLOSE"},
    .prepareField = offerContacts,
    .confirm = invite,
    .target = &inviteTarget,
};

constexpr auto inviteDialog = promptProcedure<kInvitePrompt>;

}  // namespace

void openInviteDialog(std::string_view windowName) {
  inviteTarget = windowName;
  openPrompt(kInvitePrompt, inviteDialog);
}

}  // namespace quorvane
