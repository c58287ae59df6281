// The two friendly forms of Skype's status words. Any other text comes back as it is.
#pragma once

#include <string_view>

namespace quorvane {

// "AWAY" is "Away" for a contact.
std::string_view getFriendlyStatusWithUpperCharFromStatus(std::string_view status);

// "AWAY" is "away" for the user.
std::string_view getFriendlyStatusFromStatus(std::string_view status);

}  // namespace quorvane
