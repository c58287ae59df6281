// Finds the call that a contact is in: the first in `callMap` that rings, runs or is held here.
// Both return its id, or `kNoId`.
#pragma once

#include <string_view>

namespace quorvane {

// Looks at the partner that Skype has reported last.
int findListCallIdFromUserHandle(std::string_view login);

// Looks at all the partners that a call has had.
int findCallIdFromUserHandle(std::string_view login);

}  // namespace quorvane
