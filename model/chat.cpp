#include "model/chat.h"

#include "core/debug_log.h"
#include "core/identity.h"
#include "core/word_reader.h"
#include "host/group_windows.h"
#include "host/invite_dialog.h"
#include "model/registries.h"
#include "skype/lookups.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

constexpr size_t kMaxMemberLength = 499;

}  // namespace

QuorvaneChat& QuorvaneChat::findOrCreate(std::string_view name) {
  if (QuorvaneChat* known = chatMap[name]) return *known;
  QuorvaneChat& chat = chatMap.add(name, name);
  chat.requestInfo();
  return chat;
}

QuorvaneChat::QuorvaneChat(std::string_view name) : chatID(name) {
  debugLog("QuorvaneChat Constructor");
}

void QuorvaneChat::setType(std::string_view status) {
  debugLog("QuorvaneChat::setType");
  type = status;
  if (type == kGroupChatStatus && !groupWindowOpen) openGroupWindow();
}

void QuorvaneChat::setTopic(std::string_view text) {
  topic = text;
  showTopic(chatID, topic);
}

void QuorvaneChat::setMembers(std::string_view list) {
  debugLog("QuorvaneChat::setMembers --> %s", list);
  for (WordReader words(list); !words.atEnd();) {
    debugLog("//QuorvaneChat::setMembers 1");
    const std::string_view login = words.listItem(kMaxMemberLength);
    if (login.empty() || identity.ownLogin == login || hasMember(login)) continue;

    debugLog("messageNicklistAdd %s", login);
    memberMap.emplace(login);
    if (everMembers.emplace(login).second) ++memberCount;
    addToNickList(chatID, login);
  }
  debugLog("//QuorvaneChat::setMembers");
}

void QuorvaneChat::removeMember(std::string_view login) { memberMap.erase(std::string(login)); }

bool QuorvaneChat::isMultiChat() const {
  debugLog("QuorvaneChat::isMultiChat");
  return type == kGroupChatStatus;
}

bool QuorvaneChat::isPopulate() const {
  debugLog("isPopulate");
  debugLog(memberCount > 0 ? "isPopulate 1" : "isPopulate 2");
  return memberCount > 0;
}

std::string QuorvaneChat::getPartnerInLine() const {
  std::string line;
  for (const std::string& member : memberMap) {
    if (!line.empty()) line += ", ";
    line += member;
  }
  return line;
}

void QuorvaneChat::requestInfo() const {
  sendCommand("GET CHAT %s MEMBERS", chatID);
  sendCommand("GET CHAT %s TOPIC", chatID);
  sendCommand("GET CHAT %s STATUS", chatID);
  sendCommand("GET CHAT %s FRIENDLYNAME", chatID);
  sendCommand("SEARCH MISSEDCHATMESSAGES");
}

// The group takes over the window from which the user last invited somebody.
void QuorvaneChat::openGroupWindow() {
  groupWindowOpen = true;
  setWindowOpen(inviteTarget, false);
  morphIntoGroupWindow(inviteTarget, chatID);

  const auto members = memberMap;  // A member may leave while the host has the floor.
  for (const std::string& member : members) addToNickList(chatID, member);
  addUserToNickList(chatID);
}

}  // namespace quorvane
