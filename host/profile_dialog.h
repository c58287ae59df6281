// The dialog that shows a user's profile. It opens empty and fills as Skype answers.
#pragma once

#include <string_view>

#include "host/dialog_window.h"

namespace quorvane {

extern DialogWindow profilDialogWnd;

void openProfileDialog(std::string_view login);

// Shows the value if the dialog is open for this login and has a field for this property.
void showProfileValue(std::string_view login, std::string_view property, std::string_view value);

}  // namespace quorvane
