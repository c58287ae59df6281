// What the first character of a Skype identifier says about it.
#pragma once

#include <string_view>

namespace quorvane {

// #me/$bob;1
constexpr bool isChatName(std::string_view name) { return name.starts_with('#'); }

// +15550100, a SkypeOut contact
constexpr bool isPhoneNumber(std::string_view name) { return name.starts_with('+'); }

}  // namespace quorvane
