#pragma once

namespace quorvane {

// The host's one callback for all that concerns the medium: the account, stored contacts, the
// account page, the add-contact wizard, and message windows with their toolbars.
int mediumCallback(int window, int subwindow, const char* event, void* data, const void* userData);

}  // namespace quorvane
