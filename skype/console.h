#pragma once

#include <string>

namespace quorvane {

// Echoes a line of the traffic with Skype into the host's window "Console".
void messageDansConsole(const std::string& text);

}  // namespace quorvane
