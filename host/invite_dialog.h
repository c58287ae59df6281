// The dialog that invites a contact into the chat of a message window.
#pragma once

#include <string_view>

#include "host/dialog_window.h"

namespace quorvane {

extern DialogWindow inviteDialogWnd;

// The window from which the user last started an invitation. It outlives the dialog: when Skype
// reports a group chat, this is the window that turns into it.
extern DialogTarget inviteTarget;

void openInviteDialog(std::string_view windowName);

}  // namespace quorvane
