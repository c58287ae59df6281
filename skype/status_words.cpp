#include "skype/status_words.h"

#include "core/debug_log.h"
#include "core/table.h"

namespace quorvane {
namespace {

struct StatusWord {
  std::string_view skype;
  std::string_view capitalized;
  std::string_view lowerCase;
};

constexpr StatusWord kStatusWords[] = {
    {"SKYPEOUT", "Skypeout", "skypeout"},
    {"OFFLINE", "Offline", "offline"},
    {"NA", "Na", "na"},
    {"DND", "Dnd", "dnd"},
    {"AWAY", "Away", "away"},
    {"INVISIBLE", "Invisible", "invisible"},
    {"SKYPEME", "Skypeme", "skypeme"},
    {"ONLINE", "Online", "online"},
};

}  // namespace

std::string_view getFriendlyStatusWithUpperCharFromStatus(std::string_view status) {
  debugLog("getFriendlyStatusWithUpperCharFromStatus: %s", status);
  const StatusWord* word = findRow(kStatusWords, &StatusWord::skype, status);
  return word ? word->capitalized : status;
}

std::string_view getFriendlyStatusFromStatus(std::string_view status) {
  debugLog("getFriendlyStatusFromStatus: %s", status);
  const StatusWord* word = findRow(kStatusWords, &StatusWord::skype, status);
  return word ? word->lowerCase : status;
}

}  // namespace quorvane
