// The lines that tell of a call in the partner's message window.
#pragma once

#include <string_view>

namespace quorvane {

// A call from `login` rings: opens the window if the settings say so, and posts the notice.
void recevoirAppel(std::string_view login);

// Posts the notice that belongs to the call's present status, if there is one.
void sendCallInformation(std::string_view callId);

}  // namespace quorvane
