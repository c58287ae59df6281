// Notifications about the user's own account.
#include <utility>

#include "core/debug_log.h"
#include "core/identity.h"
#include "host/account.h"
#include "host/alerts.h"
#include "host/call_ids.h"
#include "host/calls_list.h"
#include "host/options_list.h"
#include "model/registries.h"
#include "skype/console.h"
#include "skype/link.h"
#include "skype/parsers.h"
#include "skype/sender.h"
#include "skype/status_words.h"

namespace quorvane {
namespace {

constexpr std::string_view kErrorAccessDenied = "68";
constexpr std::string_view kErrorNoChatWithNumber = "70";
constexpr size_t kMaxErrorCodeLength = 499;
constexpr size_t kMaxProfileValueLength = 31;

constexpr std::string_view kLoginCommands[] = {
    "PROTOCOL 5",
    "GET PRIVILEGE SKYPEOUT",
    "GET PRIVILEGE SKYPEIN",
    "GET PRIVILEGE VOICEMAIL",
    "GET USERSTATUS",
    "SET AUTOAWAY OFF",
    "SEARCH FRIENDS",
    "SEARCH ACTIVECALLS",
    "SEARCH MISSEDCHATMESSAGES",
    "SEARCH MISSEDCALLS",
    "GET PROFILE MOOD_TEXT",
};

// Whose calls, chats and messages the registries hold. Like them, it outlasts "stop".
std::string accountLogin;

std::string skypeOutBalance;
std::string skypeOutCurrency;

// Skype counts in hundredths: 123 is 1,23 and -5 is -0,05.
std::string withDecimalComma(std::string_view hundredths) {
  if (hundredths.empty()) return {};
  std::string amount(hundredths);
  const size_t firstDigit = amount.starts_with('-') ? 1 : 0;
  while (amount.size() - firstDigit < 3) amount.insert(firstDigit, 1, '0');
  return amount.insert(amount.size() - 2, 1, ',');
}

// Skype numbers calls and messages per account, and each account has its own chats.
void noteAccount(std::string_view login) {
  if (login.empty() || login == accountLogin) return;
  if (std::exchange(accountLogin, login).empty()) return;  // The first has no predecessor.

  callMap.retireAll();
  chatMap.retireAll();
  messageMap.retireAll();
  retireCallIds();
  clearCallsList();
}

void goOffline() {
  debugLog("parseMessageConnStatus 2");
  for (const auto& [login, contact] : contactMap) {
    if (contact) contact->setStatus("offline");
  }
  parseMessageUserStatus("offline");
}

void logIn() {
  debugLog("parseMessageConnStatus 3");
  clearOptionsList();
  for (const std::string_view command : kLoginCommands) sendCommand(command);
  noteSkypeOnline();
}

}  // namespace

void parseMessageProtocol(std::string_view text) {
  identity.protocolVersion = leadingNumber(trim(text));
}

void parseMessageCurrentUserHandle(std::string_view login) {
  identity.ownLogin = login;
  noteAccount(trim(login));
  addConnection();
  enumerateStoredContacts();
  sendCommand("GET USER %s FULLNAME", identity.ownLogin);
}

void parseMessageUserStatus(std::string_view status) {
  identity.ownStatus = getFriendlyStatusFromStatus(status);
  updateConnection(identity.ownStatus.c_str());
  updateAccountFromOwnStatus();
}

void parseMessageConnStatus(std::string_view status) {
  debugLog("parseMessageConnStatus '%s'", status);
  noteSkypeAnswered();
  identity.connStatus = status;
  if (status == "OFFLINE") debugLog("parseMessageConnStatus 1");

  if (isOneOf(status, {"LOGGEDOUT", "OFFLINE", "CONNECTING"})) {
    goOffline();
  } else if (status == "ONLINE") {
    logIn();
  }
  updateAccountFromOwnStatus();
  debugLog("//parseMessageConnStatus");
}

// SKYPEIN TRUE
void parseMessagePrivilege(std::string_view privilege) {
  if (privilege != "SKYPEOUT TRUE") {
    addPrivilegeEntry(privilege);
    return;
  }
  addBalanceEntry(privilege);
  sendCommand("GET PROFILE PSTN_BALANCE");
  sendCommand("GET PROFILE PSTN_BALANCE_CURRENCY");
}

// PSTN_BALANCE 1250
void parseMessageProfile(std::string_view text) {
  WordReader words(text);
  const std::string_view property = words.word();
  if (property == "MOOD_TEXT") {
    identity.ownMood = words.rest();
    return;
  }

  std::string_view value = words.word();
  if (value.size() > kMaxProfileValueLength) value = {};
  if (property == "PSTN_BALANCE") skypeOutBalance = withDecimalComma(value);
  if (property == "PSTN_BALANCE_CURRENCY") skypeOutCurrency = value;
  updateBalanceEntry(format("SkypeOut Balance: %s %s", skypeOutBalance, skypeOutCurrency));
}

// 68 Access denied
void parseMessageError(std::string_view text) {
  const std::string code(WordReader(text).word(kMaxErrorCodeLength));
  if (code == kErrorNoChatWithNumber) {
    sample_util_tooltip("skype-systray-contactalert",
                        "Quorvane: you can't open a IM Window with a SkypeOut Contact.", "");
  } else if (code == kErrorAccessDenied) {
    settings.reconnectOnError68 ? reconnect() : reconnectOnce();
  }
  messageDansConsole(code);
}

}  // namespace quorvane
