#include "skype/lookups.h"

#include "core/debug_log.h"
#include "model/names.h"
#include "model/registries.h"

namespace quorvane {

void setWindowOpen(std::string_view login, bool open) {
  debugLog("setWindowOpen");
  if (QuorvaneContact* contact = contactMap[login]) contact->setWindowOpen(open);
}

bool isWindowOpen(std::string_view login) {
  const QuorvaneContact* contact = contactMap[login];
  return contact && contact->getWindowOpen();
}

bool nameIsContact(std::string_view login) {
  debugLog("nameIsContact --> %s", login);
  const QuorvaneContact* contact = contactMap[login];
  debugLog(contact ? "PAS NULL" : "NULL");
  return contact && contact->getInList();
}

bool isContactAuthorized(std::string_view login) {
  debugLog("isContactAuthorized: %s", login);
  const QuorvaneContact* contact = contactMap[login];
  return contact && contact->isAuthorized();
}

bool isContactBlocked(std::string_view login) {
  debugLog("isContactBlocked: %s", login);
  const QuorvaneContact* contact = contactMap[login];
  return contact && contact->isBlocked();
}

std::string_view getFullNameFromLogin(std::string_view login) {
  const QuorvaneContact* contact = contactMap[login];
  return contact ? contact->getFullName() : login;
}

int getContactIndex(std::string_view name) {
  debugLog("getContactIndex: %s", name);
  return -1;
}

void checkBuddyStatusOnStart() {
  debugLog("checkBuddyStatusOnStart");
  for (const auto& [login, contact] : contactMap) debugLog("\t%s", login);
}

bool isMultiChat(std::string_view chatName) {
  debugLog("isMultiChat: %s", chatName);
  const QuorvaneChat* chat = chatMap[chatName];
  return chat && chat->isMultiChat();
}

void removeChatMember(std::string_view chatName, std::string_view login) {
  if (QuorvaneChat* chat = chatMap[chatName]) chat->removeMember(login);
}

std::optional<std::string> getChatID(std::string_view name) {
  debugLog("getChatID: %s", name);
  if (isChatName(name)) return std::string(name);

  debugLog("1.getChatID");
  for (const auto& [chatName, chat] : chatMap) {
    debugLog("2.getChatID --> %s", chatName);
    if (!chat) debugLog("2.5.getChatID");
    if (!chat || !chat->isPopulate() || !chat->isOnlyWith(name)) continue;

    debugLog("3.getChatID");
    if (isOneOf(chat->getType(), {kGroupChatStatus, "UNSUBSCRIBED"})) return std::nullopt;
    debugLog("4.getChatID");
    return chatName;
  }
  return std::nullopt;
}

}  // namespace quorvane
