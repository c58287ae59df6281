// The menus that act on one partner. The host may keep them.
#pragma once

#include <string_view>

#include "core/records/menu.h"

namespace quorvane {

// For the contact's entry in the contact list.
met* getMenuContact(std::string_view login);

// The "Actions" menu of a message window.
met* getMenuActions(std::string_view windowName);

}  // namespace quorvane
