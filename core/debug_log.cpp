/*
 * Formats lines for the debug log and begins the log with a header of versions and settings.
 */
#include "core/debug_log.h"

#include "core/config.h"
#include "core/files.h"
#include "core/windows_registry.h"

namespace quorvane {

void appendToDebugLog(std::string_view pattern, FormatArguments arguments) {
  appendToFile(kDebugLogPath, formatArguments(pattern, arguments) + '\n');
}

void writeDebugFileHeader(const char* hostVersion) {
  // Tested here because the header goes straight to writeFile and not through debugLog, which has
  // its own test.
  if (!settings.DebugMode) return;
  const auto windowsVersion = readRegistryText(
      openRegistryKey(HKEY_LOCAL_MACHINE, R"(Software\Microsoft\Windows NT\CurrentVersion)"),
      "BuildLab");

  std::string header = "Quorvane Debug File\n";
  header += kLogSeparator;
  header += format("Windows Version: %s\n", windowsVersion.value_or("unknown"));
  header += format("Trillian Version: %s\n", hostVersion);
  header += format("Quorvane Version: %s\n", versionText);
  header += "Plugin Used: \n";
  header += format("Prefs: CIF:%d SAST:%d SASH:%d CMIT:%d ROE68:%d ISC:%d\n",
                   settings.checkIfSkypeIsInstalled, settings.skypeAutoStart,
                   settings.skypeAutoStop, settings.catchMessageInTrillian,
                   settings.reconnectOnError68, settings.importSkypeOutContact);
  header += kLogSeparator;
  // This empties the file, so lines logged earlier in the same load are dropped from it.
  writeFile(kDebugLogPath, header);
}

}  // namespace quorvane
