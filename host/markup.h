#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Drops the tags that the host puts around formatted text, and nothing that was typed: "<3" is no
// tag. Only a text that begins with "<" is looked at, and entities are not decoded.
std::string HTML2Text(std::string_view text);

}  // namespace quorvane
