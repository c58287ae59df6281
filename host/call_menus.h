// The menus that act on calls. Their items are built each time they open.
#pragma once

#include <string_view>

#include "core/records/menu.h"

namespace quorvane {

// In place of a call id, for a menu that belongs to no call.
inline constexpr std::string_view kNoCallId = "-1";

// The entry that builds the menu of one call.
met getMenuCall(std::string_view callId);

// The menu of the plug-in's list and its sections, which clears all calls that have ended.
int menuCallbackSkypeCallSection(int window, int subwindow, const char* event, void* data,
                                 const void* userData);

}  // namespace quorvane
