// The debug log. It is opened and closed for every line, so it is complete even after a crash.
#pragma once

#include <string_view>

#include "core/format.h"
#include "core/settings.h"

namespace quorvane {

inline constexpr const char* kDebugLogPath = "c:\\QuorvaneDebug.txt";
inline constexpr std::string_view kLogSeparator = "-----------------------------------------\n";

void appendToDebugLog(std::string_view pattern, FormatArguments arguments);

// A text from the host or from Skype is always an argument, never the pattern.
template <typename... Arguments>
void debugLog(std::string_view pattern, const Arguments&... arguments) {
  if (settings.DebugMode) [[unlikely]] {
    appendToDebugLog(pattern, {toFormatArgument(arguments)...});
  }
}

// Empties the log and begins it anew.
void writeDebugFileHeader(const char* hostVersion);

}  // namespace quorvane
