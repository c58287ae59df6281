// The alerts that the host pops up near the notification area.
#pragma once

#include <string_view>

namespace quorvane {

// A click on the alert's link looks for Skype again. With empty `data`, only after a refusal.
void sample_util_tooltip(std::string_view type, std::string_view text, std::string_view data);

// Tells of the state of Skype or of the link, in the translation of `key`.
void raiseStatusAlert(std::string_view key);

// Tells of an incoming call. A click on the alert's link answers it.
void callToolTip(std::string_view text, std::string_view callId);

}  // namespace quorvane
