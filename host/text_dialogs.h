// The dialogs that ask for one line of text.
#pragma once

#include <string_view>

#include "host/dialog_window.h"

namespace quorvane {

extern DialogWindow sendDialogWnd;
extern DialogWindow callDialogWnd;
extern DialogWindow askAuthDialogWnd;
extern DialogWindow moodDialogWnd;  // Also serves the local name.

void openSendDialog();
void openCallDialog();
void openAskAuthDialog(std::string_view login);
void openMoodDialog();
void openLocalNameDialog();

}  // namespace quorvane
