// The file has one line per setting, "key value". It is read by position: the keys are there for
// people, and are never compared.
#include "core/settings.h"

#include <optional>
#include <span>
#include <string>

#include "core/debug_log.h"
#include "core/files.h"
#include "core/identity.h"
#include "core/word_reader.h"

namespace quorvane {

// The one instance, shared by all that include the header; loading and saving work on it directly.
Settings settings;

namespace {

constexpr size_t kMaxFileLength = 0x10000;
constexpr size_t kMaxNameLineLength = 1023;

// Ties a position in the file to a member of Settings, so that reading, writing and defaults all
// run over one table.
struct Line {
  std::string_view key;
  bool Settings::*flag;  // Null for `onDoubleClick`, the one choice among the switches.
  std::string_view defaultValue;
};

// The order of the rows is the file format: moving or inserting a row would give the values of
// existing files to the wrong settings.
constexpr Line kLines[] = {
    {"skypeAutoStart", &Settings::skypeAutoStart, "TRUE"},
    {"skypeAutoStop", &Settings::skypeAutoStop, "FALSE"},
    {"DebugMode", &Settings::DebugMode, "FALSE"},
    {"onDoubleClick", nullptr, "CHAT"},
    {"reconnectOnError68", &Settings::reconnectOnError68, "TRUE"},
    {"checkIfSkypeIsInstalled", &Settings::checkIfSkypeIsInstalled, "TRUE"},
    {"catchMessageInTrillian", &Settings::catchMessageInTrillian, "TRUE"},
    {"autoChangeStatusOnInvisibleStatus", &Settings::autoChangeStatusOnInvisibleStatus, "TRUE"},
    {"openChatWindowOnCall", &Settings::openChatWindowOnCall, "TRUE"},
    {"importSkypeOutContact", &Settings::importSkypeOutContact, "FALSE"},
    {"checkUpdates", &Settings::checkUpdates, "TRUE"},
    {"popupOnSkypeStart", &Settings::popupOnSkypeStart, "TRUE"},
    {"messageOnCrash", &Settings::messageOnCrash, "TRUE"},
};

// A file that has this many lines is complete; one with fewer was cut short.
constexpr size_t kRequiredLines = 11;

// Empty while no directory is known; then loading takes the defaults and saving does nothing.
std::optional<std::string> prefsPath;

// The comparison is exact: "true" or "1" turns a switch off, and a choice other than "CHAT" means
// Call.
void setValue(const Line& line, std::string_view value) {
  if (line.flag) {
    settings.*line.flag = value == "TRUE";
  } else {
    settings.onDoubleClick = value == "CHAT" ? DoubleClick::Chat : DoubleClick::Call;
  }
}

std::string_view valueOf(const Line& line) {
  if (line.flag) return settings.*line.flag ? "TRUE" : "FALSE";
  return settings.onDoubleClick == DoubleClick::Call ? "CALL" : "CHAT";
}

// Takes the tail of the table that a short file left unread. The local name comes last in the
// file, so it is missing too and falls back to the user's full name.
void takeDefaults(std::span<const Line> lines) {
  for (const Line& line : lines) setValue(line, line.defaultValue);
  settings.localName = identity.ownFullName;
}

std::string_view firstLine(std::string_view text) { return cut(text, text.find_first_of("\r\n")); }

// skypeLocalName J Smith
void readLocalName(std::string_view text) {
  // The key is skipped as one word and the rest taken whole, so "J Smith" keeps its inner space.
  WordReader line(cut(firstLine(text), kMaxNameLineLength));
  line.word();
  if (line.rest().size() >= 2) settings.localName = line.rest();
}

void readSettings(std::string_view text) {
  WordReader words(text);
  for (size_t index = 0; index < std::size(kLines); ++index) {
    const bool hasKey = !words.word().empty();
    const std::string_view value = words.word();
    // Words are read across line ends, so an empty value means that the text has ended.
    if (!value.empty()) {
      setValue(kLines[index], value);
    } else if (index < kRequiredLines) {
      // With five full lines, index is 5 here: the first five settings keep their values from the
      // file, and rows 5 to 12 take defaults.
      takeDefaults(std::span(kLines).subspan(index));
      return;
    } else if (hasKey) {
      setValue(kLines[index], "TRUE");
    }
  }
  readLocalName(words.remainingWords());
}

}  // namespace

void setPrefsDirectory(const char* pluginDirectory) {
  // Forgets an earlier path first, so that a null directory really leaves none.
  prefsPath.reset();
  if (pluginDirectory) prefsPath = std::string(pluginDirectory) + "Quorvane.ini";
}

void loadPrefsFromFile() {
  debugLog("loadPrefsFromFile1");
  const auto text = prefsPath ? readFile(prefsPath->c_str(), kMaxFileLength) : std::nullopt;
  if (!text) {
    takeDefaults(kLines);
    return;
  }
  readSettings(*text);
  debugLog("loadPrefsFromFile20");
}

void savePrefsToFile() {
  if (!prefsPath) return;
  debugLog("savePrefsToFile");
  std::string text;
  for (const Line& line : kLines) text += format("%s %s\n", line.key, valueOf(line));
  // Only the first line of the name is written, since a line break inside it would add a line to
  // the file.
  text += format("skypeLocalName %s\n", firstLine(settings.localName));
  replaceFile(*prefsPath, text);
}

}  // namespace quorvane
