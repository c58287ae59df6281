// The plug-in's page in the host's preferences window.
#pragma once

#include "core/records/plugin.h"
#include "host/dialog_window.h"

namespace quorvane {

extern DialogWindow prefsDialogWnd;

// The host shows or hides a section, any plug-in's.
void prefsShow(prefsPageRecord* record);

// The user has pressed Cancel, Apply or OK.
void prefsAction(const prefsPageRecord* record);

}  // namespace quorvane
