#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// One received chat message. Skype announces only its id; the message asks for its five parts,
// collects the answers in any order, and delivers itself once when it has them all.
class QuorvaneMessage {
 public:
  // Enters a new message into `messageMap` and then asks Skype for its parts.
  static void create(std::string_view messageId);

  explicit QuorvaneMessage(std::string_view messageId);

  void setChatID(std::string_view chatName);
  void setFromHandle(std::string_view login);
  void setFromDispName(std::string_view name);
  void setType(std::string_view word);
  void setBody(std::string_view text);

  // Skype answers in order. So when it lists a message as missed, is asked for its status, and
  // answers that while parts are still lacking, the first queries were lost and are sent again.
  void noteListedAsMissed();
  void requestAgainIfLost();

 private:
  void requestParts();
  void sendQueries();
  bool isComplete() const;
  bool isRetired() const;
  void deliver();
  void showText(const char* chat, const char* sender);

  const std::string id;
  std::optional<std::string> fromHandle;
  std::optional<std::string> fromDispName;
  std::optional<std::string> body;
  std::optional<std::string> type;
  std::optional<std::string> chatID;
  std::string shownText;  // Set once, and the host may keep it.
  bool delivered = false;
  bool requesting = false;  // Its queries are going out, or wait for their turn.
  bool listedAsMissed = false;
};

}  // namespace quorvane
