// The section that shows the account's privileges and its SkypeOut balance.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

void clearOptionsList();

// SKYPEIN TRUE
void addPrivilegeEntry(std::string_view privilege);

// The entry of the SkypeOut privilege, whose text gives way to the balance.
void addBalanceEntry(std::string_view privilege);
void updateBalanceEntry(const std::string& text);

}  // namespace quorvane
