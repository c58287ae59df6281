#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::string_view kGroupChatStatus = "MULTI_SUBSCRIBED";

// One Skype chat, with one partner or with a group. The user never counts among its members.
class QuorvaneChat {
 public:
  // A chat that is new enters `chatMap` and then asks Skype about itself.
  static QuorvaneChat& findOrCreate(std::string_view name);

  explicit QuorvaneChat(std::string_view name);

  // What Skype reports. The type is the chat's status word, empty until it is known.
  void setType(std::string_view status);
  void setTopic(std::string_view text);
  void setMembers(std::string_view list);  // Only adds: members leave through `removeMember`.
  void removeMember(std::string_view login);

  const std::string& getType() const { return type; }
  bool isMultiChat() const;
  bool hasMember(std::string_view login) const { return memberMap.contains(login); }

  // Whether the chat has ever had a member.
  bool isPopulate() const;

  // Whether `login` is the one member, and nobody else has ever been one.
  bool isOnlyWith(std::string_view login) const { return memberCount == 1 && hasMember(login); }

  // "alice, bob"
  std::string getPartnerInLine() const;

 private:
  void requestInfo() const;
  void openGroupWindow();

  const std::string chatID;
  std::string topic;
  int memberCount = 0;  // Of all who ever joined; one who returns counts once.
  std::string type;
  bool groupWindowOpen = false;
  std::set<std::string, std::less<>> memberMap;
  std::set<std::string, std::less<>> everMembers;
};

}  // namespace quorvane
