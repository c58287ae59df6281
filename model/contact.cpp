#include "model/contact.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "core/table.h"
#include "host/contact_list.h"
#include "skype/sender.h"
#include "skype/status_words.h"

namespace quorvane {
namespace {

constexpr int kProtocolWithMoods = 5;

struct StatusCode {
  std::string_view status;
  int code;
};

constexpr StatusCode kStatusCodes[] = {
    {"Online", kStatusCodeOnline},    {"Skypeme", kStatusCodeOnline},
    {"Invisible", kStatusCodeOnline}, {"Away", kStatusCodeAway},
    {"Na", kStatusCodeBusy},          {"Dnd", kStatusCodeBusy},
    {"Offline", kStatusCodeOffline},  {"Skypeout", kStatusCodeNone},
};

constexpr std::string_view kProfileProperties[] = {
    "birthday", "sex",        "language",     "country",      "province",
    "city",     "PHONE_HOME", "PHONE_OFFICE", "PHONE_MOBILE",
};

}  // namespace

QuorvaneContact::QuorvaneContact(std::string_view skypeLogin, std::string_view name)
    : login(keepText(skypeLogin)), fullName(keepText(name)), uri(login) {
  debugLog("QuorvaneContact::QuorvaneContact const --> %s", login);
}

void QuorvaneContact::setFullName(std::string_view name) {
  debugLog("p_fullName = '%s' + uri = '%s' login = '%s'", name, uri, login);
  fullName = name.empty() ? login : keepText(name);
  updateCet();
}

void QuorvaneContact::setStatus(std::string_view word) {
  if (status != kAuthStatus) showStatus(getFriendlyStatusWithUpperCharFromStatus(word));
}

void QuorvaneContact::setBlocked(std::string_view value) {
  debugLog("ISBLOCKED %s %s", login, value);
  blocked = value == "TRUE";
  updateCet();
}

void QuorvaneContact::endAuthorizationWait() {
  if (status != kAuthStatus) return;
  showStatus("Offline");
  sendCommand("GET USER %s ONLINESTATUS", login);
}

void QuorvaneContact::requestInfo() const {
  if (textOf(fullName) == login) sendCommand("GET USER %s FULLNAME", login);
  sendCommand("GET USER %s ISAUTHORIZED", login);
  sendCommand("GET USER %s ISBLOCKED", login);
  sendCommand("GET USER %s ONLINESTATUS", login);
  if (identity.protocolVersion == kProtocolWithMoods) sendCommand("GET USER %s MOOD_TEXT", login);
}

void QuorvaneContact::getProfil() const {
  debugLog("getProfil: %s", login);
  requestProfile(login);
}

void QuorvaneContact::updateCet() const {
  debugLog("updateCet");
  updateContactEntry({.name = fullName,
                      .real_name = login,
                      .status = status,
                      .uri = uri,
                      .statusCode = statusCode,
                      .blocked = blocked});
  debugLog("//updateCet");
}

void QuorvaneContact::removeFromContactList() {
  inList = false;
  debugLog("%d", sendToHost("contactlistRemove", cle{.real_name = uri}));
}

const char* QuorvaneContact::getStatus() const {
  debugLog("QuorvaneContact::getStatus");
  return status;
}

bool QuorvaneContact::getInList() const {
  debugLog(inList ? "QuorvaneContact::getInList true" : "QuorvaneContact::getInList false");
  return inList;
}

void QuorvaneContact::setInList(bool listed) {
  debugLog(listed ? "QuorvaneContact::setInList true" : "QuorvaneContact::setInList false");
  inList = listed;
}

void QuorvaneContact::showStatus(std::string_view word) {
  status = keepText(word);
  updateStatusCode();
  updateCet();
}

void QuorvaneContact::updateStatusCode() {
  const StatusCode* row = findRow(kStatusCodes, &StatusCode::status, textOf(status));
  statusCode = row ? row->code : kStatusCodeOffline;
}

void requestProfile(std::string_view login) {
  for (const std::string_view property : kProfileProperties) {
    sendCommand("GET USER %s %s", login, property);
  }
}

}  // namespace quorvane
