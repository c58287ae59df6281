// The section that lists the calls. Each entry is drawn by the plug-in, with two buttons.
#pragma once

#include <string_view>

namespace quorvane {

// Gives the call of this id its entry, with the partner's name below it.
void addCall(std::string_view callId);

void updateCallEntry(int entryId, std::string_view text);
void removeCallEntry(int entryId);
void clearCallsList();

}  // namespace quorvane
