// What all records have in common.
//
// A record is a wire format: its first field is its size in bytes, and whatever is not set is
// zero. It is valid for the one call that carries it. Fields named `unknown` hold values that
// Trillian expects without saying why; fields named `reserved` are never read or written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane {

static_assert(sizeof(void*) == 4, "Trillian is a 32-bit program");

// Trillian's one entry point for plug-ins.
using HostSendFunction = int(__cdecl*)(const char* guid, const char* event, void* record);

// Every callback in either direction. `userData` is the value stored beside the callback.
using hostCallback = int(__cdecl*)(int window, int subwindow, const char* event, void* data,
                                   const void* userData);

inline constexpr const char* kMedium = "SKYPE";
inline constexpr const char* kPluginName = "Quorvane";

// Stands for "none" wherever a record names a list, an entry, a button or a menu item.
inline constexpr int32_t kNoId = -1;

}  // namespace quorvane
