#include "model/message.h"

#include <queue>
#include <utility>

#include "core/debug_log.h"
#include "host/group_windows.h"
#include "host/invite_dialog.h"
#include "host/message_windows.h"
#include "model/registries.h"
#include "skype/lookups.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

constexpr std::string_view kKind = "CHATMESSAGE";
constexpr std::string_view kParts[] = {"CHATNAME", "FROM_HANDLE", "FROM_DISPNAME", "TYPE", "BODY"};
constexpr size_t kMaxDepartureNoticeLength = 255;

// The first is sending its queries; the others were announced inside those sends. Were they to ask
// at once, they would overtake it, and each new chat among them would nest one level deeper.
std::queue<QuorvaneMessage*> requests;

void showDeparture(const char* chat, const char* member) {
  removeFromNickList(chat, member);
  const std::string notice = format("%s has left the chat", member);
  postNotice(chat, cut(notice, kMaxDepartureNoticeLength), settings.localName,
             nameIsContact(inviteTarget));
  removeChatMember(chat, member);
}

}  // namespace

void QuorvaneMessage::create(std::string_view messageId) {
  messageMap.add(messageId, messageId).requestParts();
  debugLog("//QuorvaneMessage::QuorvaneMessage");
}

QuorvaneMessage::QuorvaneMessage(std::string_view messageId) : id(messageId) {
  debugLog("QuorvaneMessage::QuorvaneMessage --> %s", id);
}

void QuorvaneMessage::setChatID(std::string_view chatName) {
  debugLog("QuorvaneMessage::setChatID --> %s --> %s", chatName, id);
  if (!chatID) debugLog("QuorvaneMessage::setChatID --> NULL");
  chatID = chatName;
  deliver();
  if (!isRetired()) QuorvaneChat::findOrCreate(chatName);
  debugLog("//QuorvaneMessage::setChatID");
}

void QuorvaneMessage::setFromHandle(std::string_view login) {
  fromHandle = login;
  if (!delivered) deliver();
}

void QuorvaneMessage::setFromDispName(std::string_view name) {
  fromDispName = name;
  if (!delivered) deliver();
}

void QuorvaneMessage::setType(std::string_view word) {
  debugLog("QuorvaneMessage::setType --> %s --> %s", word, id);
  if (!type) debugLog("QuorvaneMessage::setType --> NULL");
  type = word;
  if (!delivered) deliver();
  debugLog("//QuorvaneMessage::setType");
}

void QuorvaneMessage::setBody(std::string_view text) {
  debugLog("QuorvaneMessage::setBody --> %s --> %s", text, id);
  if (!body) debugLog("QuorvaneMessage::setBody --> NULL");
  body = text;
  deliver();
  debugLog("//QuorvaneMessage::setBody");
}

void QuorvaneMessage::noteListedAsMissed() { listedAsMissed = true; }

void QuorvaneMessage::requestAgainIfLost() {
  if (!requesting && std::exchange(listedAsMissed, false) && !isComplete()) requestParts();
}

void QuorvaneMessage::requestParts() {
  requesting = true;
  requests.push(this);
  if (requests.size() > 1) return;

  for (; !requests.empty(); requests.pop()) requests.front()->sendQueries();
}

void QuorvaneMessage::sendQueries() {
  listedAsMissed = false;
  for (const std::string_view part : kParts) {
    if (isRetired()) return;
    sendCommand("GET %s %s %s", kKind, id, part);
  }
  requesting = false;

  // The link may have failed and come back inside those sends. Only a status that is asked for
  // after them can tell.
  if (listedAsMissed && !isComplete()) sendCommand("GET %s %s STATUS", kKind, id);
}

bool QuorvaneMessage::isComplete() const {
  return body && fromDispName && fromHandle && type && chatID && chatMap[*chatID];
}

bool QuorvaneMessage::isRetired() const { return !messageMap.holds(id, *this); }

// The host hears of a message once. Skype is told each time, in case it did not hear before.
void QuorvaneMessage::deliver() {
  if (!isComplete()) return;
  const bool hasText = isOneOf(*type, {"SAID", "EMOTED"});
  const bool acknowledged = hasText || isOneOf(*type, {"CREATEDCHATWITH", "ADDEDMEMBERS"});

  if (!std::exchange(delivered, true)) {
    // Kept texts: the host may hold on to them, and a repeated answer may replace the parts.
    const char* chat = keepText(*chatID);
    const char* sender = keepText(*fromHandle);
    if (hasText) {
      showText(chat, sender);
    } else if (type == "LEFT") {
      showDeparture(chat, sender);
    }
  }
  if (acknowledged && !isRetired()) sendCommand("SET %s %s SEEN", kKind, id);
}

void QuorvaneMessage::showText(const char* chat, const char* sender) {
  shownText = type == "EMOTED" ? format("/me %s", *body) : *body;
  const bool inGroup = isMultiChat(chat);
  if (!inGroup && !isWindowOpen(sender)) envoyerMessage(sender, OpenedBy::Skype);
  showIncomingMessage(sender, keepText(*fromDispName), shownText.c_str(), inGroup ? chat : nullptr);
}

}  // namespace quorvane
