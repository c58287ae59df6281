// The plug-in's page in the host's add-contact wizard.
#pragma once

#include "core/records/plugin.h"
#include "host/dialog_window.h"

namespace quorvane {

extern DialogWindow addContactDialogWnd;

void addContactShow(const contactWizardRecord& record);

}  // namespace quorvane
