#include "skype/dispatcher.h"

#include "core/debug_log.h"
#include "core/table.h"
#include "core/word_reader.h"
#include "model/registries.h"
#include "skype/parsers.h"

namespace quorvane {
namespace {

constexpr size_t kMaxKindLength = 99;
constexpr size_t kMaxItemLength = 499;

struct Kind {
  std::string_view word;
  void (*parse)(std::string_view);
};

// CALL 12 STATUS RINGING: the parser gets all that follows the kind.
constexpr Kind kSingleKinds[] = {
    {"USER", parseMessageUser},
    {"CHAT", parseMessageChat},
    {"CALL", parseMessageCall},
    {"CHATMESSAGE", parseMessageChatMessage},
    {"MESSAGE", parseMessageChatMessage},
    {"PROTOCOL", parseMessageProtocol},
    {"CURRENTUSERHANDLE", parseMessageCurrentUserHandle},
    {"USERSTATUS", parseMessageUserStatus},
    {"CONNSTATUS", parseMessageConnStatus},
    {"PRIVILEGE", parseMessagePrivilege},
    {"PROFILE", parseMessageProfile},
    {"ERROR", parseMessageError},
};

// CALLS 12, 13: the parser gets each item in turn.
constexpr Kind kListKinds[] = {
    {"USERS", parseListedUser},
    {"CHATMESSAGES", parseListedChatMessage},
    {"CALLS", parseListedCall},
};

}  // namespace

void parseMessage(std::string_view text) {
  debugLog("parseMessage %d", static_cast<int>(contactMap.size()));
  WordReader words(text);
  const std::string_view kind = words.listItem(kMaxKindLength);
  if (const Kind* single = findRow(kSingleKinds, &Kind::word, kind)) {
    single->parse(words.rest());
  } else if (const Kind* list = findRow(kListKinds, &Kind::word, kind)) {
    while (!words.atEnd()) {
      const std::string_view item = words.listItem(kMaxItemLength);
      if (!item.empty()) list->parse(item);
    }
  }
  debugLog("//parseMessage");
}

}  // namespace quorvane
