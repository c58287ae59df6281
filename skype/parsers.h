// The dispatcher's receivers. The texts they get live until they return.
#pragma once

#include <string_view>

#include "core/table.h"
#include "core/word_reader.h"

namespace quorvane {

// bob FULLNAME Bob Marsh: how Skype reports on a user, a chat, a call or a message.
struct Property {
  std::string_view id;
  std::string_view name;
  std::string_view value;
};

inline Property readProperty(std::string_view text) {
  constexpr size_t kMaxIdLength = 99;
  constexpr size_t kMaxNameLength = 49;
  WordReader words(text);
  return {words.word(kMaxIdLength), words.word(kMaxNameLength), words.rest()};
}

// A row of the table that says which property goes to which setter of a model object.
template <typename Object>
struct Setter {
  std::string_view property;
  void (Object::*set)(std::string_view value);
};

template <typename Object, size_t Count>
void setProperty(Object& object, const Setter<Object> (&setters)[Count], const Property& property) {
  if (const auto* setter = findRow(setters, &Setter<Object>::property, property.name)) {
    (object.*setter->set)(property.value);
  }
}

// account_parser.cpp
void parseMessageProtocol(std::string_view text);
void parseMessageCurrentUserHandle(std::string_view login);
void parseMessageUserStatus(std::string_view status);
void parseMessageConnStatus(std::string_view status);
void parseMessagePrivilege(std::string_view privilege);
void parseMessageProfile(std::string_view text);
void parseMessageError(std::string_view text);

// user_parser.cpp
void parseMessageUser(std::string_view text);
void parseListedUser(std::string_view login);

// chat_parser.cpp
void parseMessageChat(std::string_view text);
void parseMessageChatMessage(std::string_view text);
void parseListedChatMessage(std::string_view id);

// call_parser.cpp
void parseMessageCall(std::string_view text);
void parseListedCall(std::string_view id);

}  // namespace quorvane
