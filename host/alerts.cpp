#include "host/alerts.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/records/services.h"
#include "host/call_ids.h"
#include "skype/link.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

int alertLinkCallback(int, int, const char* event, void*, const void* userData) {
  if (textOf(event) != "alert_linkClick") return 0;
  if (!textOf(userData).empty() || isRefused()) connectToSkype();
  return 0;
}

int tooltipCallCallback(int, int, const char* event, void*, const void* callId) {
  debugLog("tooltipCallCallback");
  if (textOf(event) != "alert_linkClick" || !callId || isRetiredCallId(callId)) return 0;
  debugLog("tooltipCallCallback");
  debugLog("%s", callId);
  debugLog("%s", callId);
  sendCommand("SET CALL %s STATUS INPROGRESS", callId);
  return 0;
}

void raiseAlert(std::string_view type, std::string_view text, hostCallback callback,
                const char* keptData) {
  sendToHost(
      "systraySetAlert",
      tooltip{
          .text = keepText(text), .type = keepText(type), .callback = callback, .data = keptData});
}

}  // namespace

void sample_util_tooltip(std::string_view type, std::string_view text, std::string_view data) {
  debugLog("sample_util_tooltip");
  raiseAlert(type, text, alertLinkCallback, keepText(data));
}

void raiseStatusAlert(std::string_view key) {
  sample_util_tooltip("skype-systray-status", getTranslation(key), "");
}

void callToolTip(std::string_view text, std::string_view callId) {
  debugLog("callToolTip");
  debugLog("%s", callId);
  raiseAlert("sample", text, tooltipCallCallback, keepCallId(callId));
}

}  // namespace quorvane
