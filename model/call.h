#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/records/callback.h"

namespace quorvane {

// One Skype call, and its entry in the calls list. A text is empty until Skype has reported it.
class QuorvaneCall {
 public:
  explicit QuorvaneCall(int id) : callID(id) {}

  // What Skype reports.
  void setStatus(std::string_view word);
  void addPartner(std::string_view login);
  void setPartnerHandle(std::string_view login) { partnerHandle = login; }
  void setPartnerDispName(std::string_view name) { partnerDispName = name; }
  void setType(std::string_view word);
  void setDuration(std::string_view text) { duration = text; }

  // Commands. They change nothing here: the new status comes back from Skype.
  void hangup() const;
  void answer() const;
  void hold() const;
  void resume() const;

  bool isActive() const;
  bool isAnswerable() const;
  bool isInProgress() const { return status == "INPROGRESS"; }
  bool isOnHold() const { return status == "LOCALHOLD"; }

  int getCallID() const { return callID; }
  const std::string& getStatus() const { return status; }
  const std::string& getType() const { return type; }
  bool hasPartner(std::string_view login) const { return partnerMap.contains(login); }
  int getPartnerCount() const;

  // The partner reported last. A copy, since a notification may replace it at any send.
  std::string getPartnerHandle() const;

  // The handle stands in for a name that is not known.
  std::string getPartnerDispName() const;

  // "Bob Marsh - RINGING"
  std::string getEntryText() const;

  // Once listed, always listed: clearing the entry changes neither of these.
  bool isListed() const { return listed; }
  void setListed(bool isInList) { listed = isInList; }
  int getListID() const { return listID; }
  void setListID(int id) { listID = id; }

 private:
  void requestPartner() const;
  void showStatus() const;
  void requestStatus(std::string_view word, std::string_view operation) const;

  std::string status;
  int callID;
  int partnerCount = 0;
  std::string partnerHandle;
  std::string partnerDispName;
  std::string type;
  bool listed = false;
  int listID = kNoId;
  std::string duration;
  std::set<std::string, std::less<>> partnerMap;
};

}  // namespace quorvane
