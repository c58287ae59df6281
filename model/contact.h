#pragma once

#include <string>
#include <string_view>

#include "core/records/contact.h"

namespace quorvane {

// The status of a contact who has not yet granted the user's request for authorisation.
inline constexpr std::string_view kAuthStatus = "auth";

// One Skype user, and that user's entry in the host's contact list.
class QuorvaneContact {
 public:
  QuorvaneContact(std::string_view skypeLogin, std::string_view name);

  // What Skype reports. Name, status and block also update the host's entry.
  void setFullName(std::string_view name);
  void setStatus(std::string_view word);  // Ignored while the status is "auth".
  void setBlocked(std::string_view value);
  void setAuthorized(std::string_view value) { authorized = value == "TRUE"; }
  void setMoodText(std::string_view text) { moodText = text; }
  void endAuthorizationWait();

  // Asks Skype for what the contact list shows, and for what the profile dialog shows.
  void requestInfo() const;
  void getProfil() const;

  void updateCet() const;
  void removeFromContactList();

  const char* getLogin() const { return login; }
  const char* getFullName() const { return fullName; }
  const char* getStatus() const;
  const std::string& getMoodText() const { return moodText; }
  bool isAuthorized() const { return authorized; }
  bool isBlocked() const { return blocked; }

  bool getWindowOpen() const { return windowOpen; }
  void setWindowOpen(bool open) { windowOpen = open; }
  bool getInList() const;
  void setInList(bool listed);

  void setContactListID(int id) { contactListID = id; }
  int getAnswerToolbarID() const { return answerToolbarID; }
  void setAnswerToolbarID(int id) { answerToolbarID = id; }
  int getHangupToolbarID() const { return hangupToolbarID; }
  void setHangupToolbarID(int id) { hangupToolbarID = id; }

 private:
  void showStatus(std::string_view word);
  void updateStatusCode();

  // The four plain pointers are kept texts, which go to the host with every update.
  const char* login;
  const char* fullName;
  const char* status = "offline";
  const char* uri;
  std::string moodText;
  int contactListID = 0;
  bool windowOpen = false;
  int statusCode = kStatusCodeOffline;
  bool blocked = false;
  bool authorized = false;
  bool inList = false;
  int hangupToolbarID = kNoId;
  int answerToolbarID = kNoId;
};

// Asks Skype for the profile of any login, a contact's or not.
void requestProfile(std::string_view login);

}  // namespace quorvane
