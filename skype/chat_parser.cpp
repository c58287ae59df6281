// Notifications about chats and their messages.
#include "core/debug_log.h"
#include "model/registries.h"
#include "skype/parsers.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

constexpr Setter<QuorvaneChat> kChatSetters[] = {
    {"STATUS", &QuorvaneChat::setType},
    {"MEMBERS", &QuorvaneChat::setMembers},
    {"TOPIC", &QuorvaneChat::setTopic},
};

// The "PARTNER_" names are those of "MESSAGE", the older form of "CHATMESSAGE".
constexpr Setter<QuorvaneMessage> kMessageSetters[] = {
    {"CHATNAME", &QuorvaneMessage::setChatID},
    {"FROM_HANDLE", &QuorvaneMessage::setFromHandle},
    {"PARTNER_HANDLE", &QuorvaneMessage::setFromHandle},
    {"FROM_DISPNAME", &QuorvaneMessage::setFromDispName},
    {"PARTNER_DISPNAME", &QuorvaneMessage::setFromDispName},
    {"TYPE", &QuorvaneMessage::setType},
    {"BODY", &QuorvaneMessage::setBody},
};

void onReceived(std::string_view id) {
  if (QuorvaneMessage* message = messageMap[id]) {
    message->requestAgainIfLost();
  } else {
    QuorvaneMessage::create(id);
  }
}

void setMessageProperty(QuorvaneMessage& message, const Property& property) {
  if (isOneOf(property.name, {"CHATNAME", "FROM_HANDLE", "PARTNER_HANDLE", "TYPE", "BODY"})) {
    debugLog("messageMap[%s] PAS NULL", property.id);
  }
  setProperty(message, kMessageSetters, property);
  // The first call may only have created the chat; the second then finds it and delivers.
  if (property.name == "CHATNAME") message.setChatID(property.value);
}

}  // namespace

// #me/$bob;1 MEMBERS me bob
void parseMessageChat(std::string_view text) {
  debugLog("parseMessageChat");
  const Property property = readProperty(text);
  if (property.id.empty()) return;
  setProperty(QuorvaneChat::findOrCreate(property.id), kChatSetters, property);
}

// 77 BODY Lunch?
void parseMessageChatMessage(std::string_view text) {
  if (!settings.catchMessageInTrillian) return;
  const Property property = readProperty(text);
  if (property.name == "STATUS") {
    if (property.value == "RECEIVED") onReceived(property.id);
  } else if (QuorvaneMessage* message = messageMap[property.id]) {
    setMessageProperty(*message, property);
  } else if (property.name == "CHATNAME") {
    debugLog("messageMap[%s] NULL", property.id);
  }
}

void parseListedChatMessage(std::string_view id) {
  if (QuorvaneMessage* message = messageMap[id]) message->noteListedAsMissed();
  sendCommand("GET CHATMESSAGE %s STATUS", id);
}

}  // namespace quorvane
