// The call ids that the host holds as the user data of alerts, entries and menus. Two accounts can
// each have a call 12, so each has its own copies, and the address tells whose call is meant.
#pragma once

#include <string_view>

namespace quorvane {

// Returns the present account's copy, which lives as long as the library.
const char* keepCallId(std::string_view callId);

// The account has changed: the copies handed out so far stay valid, but name no call any more.
void retireCallIds();
bool isRetiredCallId(const void* userData);

}  // namespace quorvane
