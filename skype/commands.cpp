#include "skype/commands.h"

#include "core/debug_log.h"
#include "core/identity.h"
#include "host/message_windows.h"
#include "model/registries.h"
#include "skype/link.h"
#include "skype/sender.h"

namespace quorvane {

void changeStatus(std::string_view status) {
  debugLog("changeStatus");
  // The failed send would lead to Skype being started, for a user who wants to be offline.
  if (!isSkypeRunning() && isOneOf(status, {"OFFLINE", "Offline"})) return;
  if (isAttached()) sendCommand("SET USERSTATUS %s", status);
}

void setMoodText(std::string_view text) { sendCommand("SET PROFILE MOOD_TEXT %s", text); }

void ouvrirFenetre(std::string_view login) {
  debugLog("ouvrirFenetre");
  sendCommand("OPEN IM %s", login);
}

void addAFriend() {
  debugLog("addAFriend");
  sendCommand("OPEN ADDAFRIEND");
}

void appeler(std::string_view partners) {
  debugLog("appeler");
  sendCommand("CALL %s", partners);
}

void changeCallStatus(std::string_view callId, std::string_view status) {
  debugLog("changeCallStatus");
  sendCommand("SET CALL %s STATUS %s", callId, status);
  sendCommand("MINIMIZE");
}

void getProfil(std::string_view login) {
  debugLog("getProfil: %s", login);
  if (const QuorvaneContact* contact = contactMap[login]) {
    contact->getProfil();
  } else if (identity.ownLogin == login) {
    requestProfile(login);
  } else {
    debugLog("ERROR getProfil: user not in the map");
  }
}

void onSendFileClick(std::string_view login) {
  debugLog("onSendFileClick: %s", login);
  sendCommand("OPEN FILETRANSFER %s", login);
}

void onRemoveContact(std::string_view login) {
  if (login.empty()) return;
  debugLog("onRemoveContact: %s", login);
  sendCommand("SET USER %s BUDDYSTATUS 1", login);
}

void requestAuthorization(std::string_view login, std::string_view requestText) {
  sendCommand("SET USER %s BUDDYSTATUS 2 %s", login, requestText);
}

void onAddContactClick(std::string_view login, std::string_view requestText) {
  debugLog("onAddContactClick: %s", login);
  requestAuthorization(login, requestText);
  markWindowAsListed(login);
}

void setBlockContact(std::string_view login, bool block) {
  debugLog("setBlockContact: %s", login);
  sendCommand(block ? "SET USER %s ISBLOCKED TRUE" : "SET USER %s ISBLOCKED FALSE", login);
}

void setAuthorize(std::string_view login, bool authorize) {
  debugLog("setAuthorize: %s", login);
  sendCommand(authorize ? "SET USER %s ISAUTHORIZED TRUE" : "SET USER %s ISAUTHORIZED FALSE",
              login);
}

}  // namespace quorvane
