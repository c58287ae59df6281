// Notifications about calls.
#include "core/debug_log.h"
#include "host/alerts.h"
#include "host/calls_list.h"
#include "model/registries.h"
#include "skype/call_notices.h"
#include "skype/parsers.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

constexpr size_t kMaxAlertLength = 1023;

constexpr Setter<QuorvaneCall> kCallSetters[] = {
    {"STATUS", &QuorvaneCall::setStatus},
    {"PARTNER_HANDLE", &QuorvaneCall::addPartner},
    {"PARTNER_DISPNAME", &QuorvaneCall::setPartnerDispName},
    {"TYPE", &QuorvaneCall::setType},
};

// 3725 is 01:02:05.
std::string formatDuration(int seconds) {
  const auto twoDigits = [](int number) { return format(number < 10 ? "0%d" : "%d", number); };
  return format("%s:%s:%s", twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60),
                twoDigits(seconds % 60));
}

void announce(const QuorvaneCall& call) {
  debugLog("ADDCALL 4");
  const std::string callAlertText =
      format("%s is calling you. click to answer", call.getPartnerDispName());
  callToolTip(cut(callAlertText, kMaxAlertLength), std::to_string(call.getCallID()));
  recevoirAppel(call.getPartnerHandle());
}

// A call is listed once: as soon as enough is known of it, unless it is over by then.
void listIfReady(QuorvaneCall& call, std::string_view id) {
  debugLog("ADDCALL 1");
  if (call.getPartnerCount() == 0 || call.getStatus().empty() || call.getType().empty()) return;
  debugLog("ADDCALL 2");
  const bool worthListing = isOneOf(
      call.getStatus(), {"RINGING", "MISSED", "INPROGRESS", "ONHOLD", "EARLYMEDIA", "ROUTING"});
  if (!worthListing || call.isListed()) return;
  debugLog("ADDCALL 3");

  call.setListed(true);
  if (call.getType() == "INCOMING_P2P" && call.getStatus() == "RINGING") announce(call);
  // The account can change inside any of these steps, and the id then names another call.
  if (callMap.holds(id, call)) addCall(id);
  if (callMap.holds(id, call)) sendCommand("SET CALL %s SEEN", id);
}

}  // namespace

// 12 DURATION 3725
void parseMessageCall(std::string_view text) {
  debugLog("parseMessageCall");
  debugLog("CALL");
  const Property property = readProperty(text);
  if (property.id.empty()) return;
  QuorvaneCall* call = callMap[property.id];
  if (!call) call = &callMap.add(property.id, leadingNumber(property.id));

  debugLog("\tprop: %s", property.name);
  if (property.name == "DURATION") call->setDuration(formatDuration(leadingNumber(property.value)));
  setProperty(*call, kCallSetters, property);
  listIfReady(*call, property.id);
}

void parseListedCall(std::string_view id) { sendCommand("GET CALL %s STATUS", id); }

}  // namespace quorvane
