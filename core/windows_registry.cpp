/*
 * Opens registry keys for reading and fetches text values, turning each failure into an empty
 * result.
 */
#include "core/windows_registry.h"

namespace quorvane {

RegistryKey openRegistryKey(HKEY root, const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
  return RegistryKey(key);
}

std::optional<std::string> readRegistryText(const RegistryKey& key, const char* name) {
  char text[MAX_PATH + 1] = {};  // A stored text need not be terminated.
  // One byte less than the buffer, so a zero always follows the text. A longer value makes the
  // query fail.
  DWORD size = MAX_PATH;
  DWORD type = REG_NONE;
  const LSTATUS status =
      RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  return text;
}

}  // namespace quorvane
