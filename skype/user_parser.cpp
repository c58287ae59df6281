// Notifications about Skype users: the user, the contacts and strangers.
#include "core/debug_log.h"
#include "core/identity.h"
#include "host/contact_list.h"
#include "host/profile_dialog.h"
#include "model/names.h"
#include "model/registries.h"
#include "skype/parsers.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

// The values of "BUDDYSTATUS".
constexpr std::string_view kNeverInList = "0";
constexpr std::string_view kDeletedFromList = "1";
constexpr std::string_view kAwaitingAuthorization = "2";
constexpr std::string_view kInList = "3";

constexpr Setter<QuorvaneContact> kContactSetters[] = {
    {"ONLINESTATUS", &QuorvaneContact::setStatus},     {"FULLNAME", &QuorvaneContact::setFullName},
    {"DISPLAYNAME", &QuorvaneContact::setFullName},    {"ISBLOCKED", &QuorvaneContact::setBlocked},
    {"ISAUTHORIZED", &QuorvaneContact::setAuthorized}, {"MOOD_TEXT", &QuorvaneContact::setMoodText},
};

bool isImported(std::string_view login) {
  return settings.importSkypeOutContact || !isPhoneNumber(login);
}

// The local name follows the full name until the user has chosen another.
void setOwnFullName(std::string_view name) {
  debugLog("%s", name);
  const bool follows =
      settings.localName == identity.ownFullName.c_str() || settings.localName == "";
  identity.ownFullName = name.size() > 1 ? name : identity.ownLogin;
  if (follows) settings.localName = identity.ownFullName;
}

void setBuddyStatus(QuorvaneContact& contact, std::string_view status) {
  if (status == kNeverInList || status == kDeletedFromList) {
    contact.removeFromContactList();
  } else if (status == kAwaitingAuthorization) {
    contact.setStatus(kAuthStatus);
  } else if (status == kInList) {
    listContact(contact.getLogin());
    contact.endAuthorizationWait();
  }
}

void parseStranger(const Property& property) {
  if (isImported(property.id)) {
    if (property.name == "BUDDYSTATUS" && property.value == kInList) listContact(property.id);
  } else if (property.name == "HANDLE") {
    sendCommand("GET USER %s BUDDYSTATUS", property.id);
    sendCommand("GET USER %s ISAUTHORIZED", property.id);
    sendCommand("GET USER %s ISBLOCKED", property.id);
  }
}

}  // namespace

// bob ONLINESTATUS AWAY
void parseMessageUser(std::string_view text) {
  debugLog("parseMessageUser");
  const Property property = readProperty(text);
  if (property.id.empty()) return;

  if (identity.ownLogin == property.id) {
    if (isOneOf(property.name, {"FULLNAME", "DISPLAYNAME"})) setOwnFullName(property.value);
  } else if (QuorvaneContact* contact = contactMap[property.id]) {
    if (property.name == "BUDDYSTATUS") setBuddyStatus(*contact, property.value);
    setProperty(*contact, kContactSetters, property);
  } else {
    parseStranger(property);
  }
  showProfileValue(property.id, property.name, property.value);
}

void parseListedUser(std::string_view login) {
  if (isImported(login)) listContact(login).requestInfo();
}

}  // namespace quorvane
