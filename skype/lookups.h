// Questions to the registries by Skype identifier. Each has an answer for an unknown identifier,
// and none sends anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

void setWindowOpen(std::string_view login, bool open);
bool isWindowOpen(std::string_view login);
bool nameIsContact(std::string_view login);
bool isContactAuthorized(std::string_view login);
bool isContactBlocked(std::string_view login);
std::string_view getFullNameFromLogin(std::string_view login);

// Contacts have no index: always -1.
int getContactIndex(std::string_view name);

// Writes every login that the registry knows to the debug log.
void checkBuddyStatusOnStart();

bool isMultiChat(std::string_view chatName);
void removeChatMember(std::string_view chatName, std::string_view login);

// The chat behind a window's name: the name itself for a chat, and for a login the chat that the
// user has with that login alone.
std::optional<std::string> getChatID(std::string_view name);

}  // namespace quorvane
