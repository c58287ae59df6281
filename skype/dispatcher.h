#pragma once

#include <string_view>

namespace quorvane {

// Hands a text from Skype to the parser that its first word names. Unknown kinds are dropped.
void parseMessage(std::string_view text);

}  // namespace quorvane
