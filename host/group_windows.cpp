#include "host/group_windows.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "host/message_windows.h"

namespace quorvane {
namespace {

int nickListCallback(int, int, const char* event, void*, const void* login) {
  debugLog("nickListCallback: %s %s", login, event);
  if (textOf(event) == "nicklist_defaultAction" && login && identity.ownLogin != textOf(login)) {
    envoyerMessage(textOf(login), OpenedBy::User);
  }
  return 0;
}

void changeNickList(const char* event, std::string_view chatName, std::string_view login,
                    hostCallback callback) {
  const char* kept = keepText(login);
  netNew member{.name = kept, .real_name = kept, .callback = callback, .data = kept};
  sendToHost(event, nct{.chat = keepText(chatName), .member = &member});
}

}  // namespace

void morphIntoGroupWindow(std::string_view login, std::string_view chatName) {
  const char* partner = keepText(login);
  const char* chat = keepText(chatName);
  mot options{.localName = keepText(settings.localName), .byUser = 1};
  mt from{.window = partner, .type = kIncomingLine, .displayName = partner};
  mt to = withOptions({.window = chat, .location = chat}, options);

  sendToHost("messageMorph", mpt{.from = &from, .to = &to});
  debugLog("messageMorph->%d", sendToHost("messageOpen", to));
}

void showTopic(std::string_view chatName, std::string_view topic) {
  const char* chat = keepText(chatName);
  sendToHost("messageStateSet",
             mst{.chat = chat, .location = chat, .state = "topic", .value = keepText(topic)});
}

void addToNickList(std::string_view chatName, std::string_view login) {
  changeNickList("messageNicklistAdd", chatName, login, nickListCallback);
}

void addUserToNickList(std::string_view chatName) {
  changeNickList("messageNicklistAdd", chatName, identity.ownLogin, nullptr);
}

void removeFromNickList(std::string_view chatName, std::string_view login) {
  changeNickList("messageNicklistRemove", chatName, login, nickListCallback);
}

}  // namespace quorvane
