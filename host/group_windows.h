// The host's window of a group chat, with its topic and its nick list.
#pragma once

#include <string_view>

namespace quorvane {

// Turns the one-to-one window of `login` into the window of the chat.
void morphIntoGroupWindow(std::string_view login, std::string_view chatName);

void showTopic(std::string_view chatName, std::string_view topic);

void addToNickList(std::string_view chatName, std::string_view login);
void addUserToNickList(std::string_view chatName);
void removeFromNickList(std::string_view chatName, std::string_view login);

}  // namespace quorvane
