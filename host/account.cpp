/*
 * Tells the host about the medium, the user's account and its connection. Each function fills a
 * record from the shared identity and sends it under the name of one host event, so identity has
 * to be up to date before the call. mediumCallback is the one callback given to the host here.
 */
#include "host/account.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "core/records/account.h"
#include "core/records/contact.h"
#include "host/account_menu.h"
#include "host/medium.h"

namespace quorvane {
namespace {

Account accountRecord(const char* name, const char* status, bool connected) {
  // The record points into identity or at the caller's text and copies neither; only the tick
  // count is taken afresh on each call.
  return {.accountName = name,
          .status = status,
          .connected = connected,
          .tickCount = static_cast<int32_t>(GetTickCount()),
          .callback = mediumCallback};
}

con connectionRecord(const char* status) {
  return {.login = identity.ownLogin.c_str(), .status = status, .menu = getMenuAccount()};
}

}  // namespace

void addMedium() {
  sendToHost("mediumAdd", mediumEntry{.displayName = "Link to Skype",
                                      .unknown0C = {0, 1, 1, 0, 1, 1, 1, 0, 1},
                                      .callback = mediumCallback,
                                      .unknown40 = 1});
}

// A record with nothing but its presets is sent; removeConnection does the same.
void removeMedium() { sendToHost("mediumRemove", mediumEntry{}); }

void addAccount() {
  debugLog("SkypeLogin on accountsAdd == %s", identity.ownLogin);
  sendToHost("accountsAdd",
             accountRecord(identity.ownLogin.c_str(), identity.ownStatus.c_str(), true));
}

void updateAccountFromOwnStatus() {
  sendToHost("accountsUpdate", accountRecord(kPluginName, identity.ownStatus.c_str(),
                                             identity.ownStatus != "offline"));
}

void updateAccountAfterGlobalChange(const char* status) {
  // Reports the account as not connected whatever the status says, unlike
  // updateAccountFromOwnStatus, which works it out from the status.
  sendToHost("accountsUpdate", accountRecord(identity.ownLogin.c_str(), status, false));
}

void addConnection() { sendToHost("connectionAdd", connectionRecord("loggedout")); }

void updateConnection(const char* status) {
  sendToHost("connectionUpdate", connectionRecord(status));
}

void removeConnection() { sendToHost("connectionRemove", con{}); }

void enumerateStoredContacts() {
  sendToHost("contactlistEnumerate", cet{.callback = mediumCallback});
}

}  // namespace quorvane
