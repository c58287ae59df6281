#include "host/options_list.h"

#include "core/host.h"
#include "core/table.h"
#include "core/text.h"
#include "host/plugin_list.h"

namespace quorvane {
namespace {

struct Privilege {
  std::string_view reported;
  std::string_view shown;
};

constexpr Privilege kPrivileges[] = {
    {"SKYPEOUT FALSE", "SkypeOut: False"}, {"SKYPEIN FALSE", "SkypeIn: False"},
    {"SKYPEIN TRUE", "SkypeIn: True"},     {"VOICEMAIL FALSE", "Voicemail: False"},
    {"VOICEMAIL TRUE", "Voicemail: True"},
};

int skypeOutEntryId = kNoId;

int addEntry(std::string_view privilege) {
  const Privilege* known = findRow(kPrivileges, &Privilege::reported, privilege);
  const char* text = keepText(known ? known->shown : privilege);
  return sendToHost("listAddEntry", leafEntry(optionsListEntryId, text));
}

}  // namespace

void clearOptionsList() { sendToHost("listClearEntry", ple{.entryId = optionsListEntryId}); }

void addPrivilegeEntry(std::string_view privilege) { addEntry(privilege); }

void addBalanceEntry(std::string_view privilege) { skypeOutEntryId = addEntry(privilege); }

void updateBalanceEntry(const std::string& text) {
  ple entry = leafEntry(optionsListEntryId, text.c_str());
  entry.entryId = skypeOutEntryId;
  sendToHost("listUpdateText", entry);
  sendToHost("listUpdateTooltip", entry);
}

}  // namespace quorvane
