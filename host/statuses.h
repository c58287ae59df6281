// The user's own status, as chosen among the host's statuses or in the account's status submenu.
#pragma once

#include "core/records/menu.h"

namespace quorvane {

void addToStatus();
void removeFromStatus();

// The entry that builds the status submenu each time it opens.
met getMenuStatus();

}  // namespace quorvane
