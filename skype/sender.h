// Every command to Skype goes through here. There is no queue and no second try.
#pragma once

#include <string>
#include <string_view>

#include "core/format.h"

namespace quorvane {

// Skype's answer may be dispatched before this returns: finish changing state first.
void sendToSkype(const std::string& command);

template <typename... Arguments>
void sendCommand(std::string_view pattern, const Arguments&... arguments) {
  sendToSkype(format(pattern, arguments...));
}

}  // namespace quorvane
