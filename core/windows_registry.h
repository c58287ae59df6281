// Reading from the Windows registry.
#pragma once

#include <optional>
#include <string>

#include "core/handle.h"

namespace quorvane {

// Empty if the key does not open for reading.
RegistryKey openRegistryKey(HKEY root, const char* path);

// Nothing if the value is missing, is no text, or is longer than MAX_PATH bytes.
std::optional<std::string> readRegistryText(const RegistryKey& key, const char* name);

}  // namespace quorvane
