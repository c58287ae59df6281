// The handshake:
//
//   plug-in  "SkypeControlAPIDiscover"  to all windows, wParam = apiWindow
//   Skype    "SkypeControlAPIAttach"    to apiWindow,   wParam = skypeWindow, lParam = status
//
// From then on both sides send NUL-terminated texts as WM_COPYDATA, naming their window in wParam.
#include "skype/link.h"

#include <cstring>
#include <optional>
#include <utility>

#include "core/debug_log.h"
#include "core/host.h"
#include "host/account.h"
#include "host/alerts.h"
#include "skype/api_window.h"
#include "skype/console.h"
#include "skype/dispatcher.h"
#include "skype/hang_guard.h"
#include "skype/link_event.h"
#include "skype/link_timer.h"
#include "skype/process.h"
#include "skype/renewal_ration.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

enum class AttachStatus : LPARAM {
  Attached = 0,
  PendingAuthorization = 1,
  Refused = 2,
  NotAvailable = 3,
  AvailableAgain = 0x8001,
};

constexpr UINT kBroadcastTimeoutMs = 2000;

UINT discoverMessage = 0;
UINT attachMessage = 0;

HWND skypeWindow = nullptr;
HWND askingWindow = nullptr;   // Of a Skype that is asking its user whether to let the plug-in in.
HWND droppedWindow = nullptr;  // Of the Skype whose connection the user has removed.

LinkEvent attachEvent;    // Skype has answered the discovery, or has sent a notification.
LinkEvent answeredEvent;  // Skype has sent a notification since it attached.
LinkTimer timer;
HangGuard hangGuard;
RenewalRation renewals;

bool reconnectFlag = false;  // A failure has led to a discovery since the last log-in.
bool discovering = false;    // A broadcast awaits its answer.
bool attachIsDue = false;    // The latest discovery, however old, has led to no attach yet.

std::optional<AttachStatus> discoveryAnswer;  // Skype's latest word since that discovery.

void setTimer(TIMERPROC procedure) {
  // The host may have stopped the plug-in during a send.
  if (apiWindow) timer.set(hostWindow(), procedure);
}

void endHandshake() {
  timer.kill();
  discovering = false;
}

// The broadcast gives up on a busy window. This one waits in its queue, and the host does not wait.
void repeatUnansweredDiscovery() {
  if (discoveryAnswer) return;
  SendNotifyMessageA(HWND_BROADCAST, discoverMessage, reinterpret_cast<WPARAM>(apiWindow), 0);
}

// Nobody has attached in time.
void CALLBACK skypeStartTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  endHandshake();
  // Forgotten only now, or every command of the burst that met the loss would raise an alert.
  if (!isSkypeRunning()) skypeWindow = nullptr;
  repeatUnansweredDiscovery();
  if (attachEvent.isClear()) startSkypeIfAllowed();
}

void discover(bool evenIfAttached) {
  debugLog("connectToSkype");
  if (!isSkypeRunning() && !IsWindow(askingWindow)) attachEvent.reset();
  if (apiWindow && (evenIfAttached || attachEvent.isClear())) {
    answeredEvent.reset();
    droppedWindow = nullptr;
    discovering = attachIsDue = true;
    discoveryAnswer.reset();
    SendMessageTimeoutA(HWND_BROADCAST, discoverMessage, reinterpret_cast<WPARAM>(apiWindow), 0,
                        SMTO_ABORTIFHUNG, kBroadcastTimeoutMs, nullptr);
    if (discovering) setTimer(skypeStartTimerProc);
  }
  debugLog("//connectToSkype");
}

void rediscover() {
  if (discovering) return;
  if (!isSkypeRunning()) {
    connectToSkype();
  } else if (!hangGuard.sawHang() && renewals.take()) {
    discover(/*evenIfAttached=*/true);
  }
}

// A hung Skype would miss a broadcast. Once it is back, a new log-in makes up for what was lost.
void CALLBACK hangCheckTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  timer.kill();
  if (hangGuard.stillHangs(skypeWindow)) {
    setTimer(hangCheckTimerProc);
  } else if (skypeWindow) {
    rediscover();
  }
}

void CALLBACK attachCheckTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  timer.kill();
  if (answeredEvent.isClear()) rediscover();
}

void onAttached(HWND window) {
  // A Skype that was busy answers every discovery in its queue. One log-in is enough.
  if (!attachIsDue && (window == skypeWindow || !answeredEvent.isClear())) return;
  skypeWindow = window;
  discovering = attachIsDue = false;
  discoveryAnswer = AttachStatus::Attached;
  hangGuard.noteSignOfLife();
  attachEvent.set();
  answeredEvent.reset();
  setTimer(attachCheckTimerProc);

  sendCommand("GET SKYPEVERSION");
  sendCommand("GET CURRENTUSERHANDLE");
  sendCommand("GET CONNSTATUS");
}

void onAttachStatus(AttachStatus status, HWND window) {
  switch (status) {
    case AttachStatus::Attached:
      askingWindow = nullptr;
      return onAttached(window);
    case AttachStatus::PendingAuthorization:
      discoveryAnswer = status;
      askingWindow = window;
      return attachEvent.set();
    case AttachStatus::Refused:
      discoveryAnswer = status;
      askingWindow = nullptr;
      return raiseStatusAlert("connectionRefused");
    case AttachStatus::NotAvailable:
      discoveryAnswer = status;
      askingWindow = nullptr;
      if (window == skypeWindow) attachEvent.reset();  // So that its return is acted on.
      return raiseStatusAlert("skypeApiNotAvailable");
    case AttachStatus::AvailableAgain:
      if (!IsWindow(droppedWindow)) connectToSkype();
      return;
  }
}

bool onCopyData(HWND sender, const COPYDATASTRUCT* data) {
  if (!skypeWindow || sender != skypeWindow || !data) return false;
  attachEvent.set();
  answeredEvent.set();
  hangGuard.noteSignOfLife();

  const auto* bytes = static_cast<const char*>(data->lpData);
  const std::string text = bytes ? std::string(bytes, strnlen(bytes, data->cbData)) : "";
  messageDansConsole(text);
  parseMessage(text);
  return true;
}

LRESULT CALLBACK skypeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto sender = reinterpret_cast<HWND>(wParam);
  if (message == WM_COPYDATA) return onCopyData(sender, reinterpret_cast<COPYDATASTRUCT*>(lParam));
  if (message == attachMessage) {
    onAttachStatus(static_cast<AttachStatus>(lParam), sender);
    return 1;
  }
  if (message == WM_DESTROY) {
    apiWindow = nullptr;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void openWindowAndConnect() {
  debugLog("initRegister 1");
  if (!createWindowClass(skypeWindowProc)) return;
  debugLog("initRegister 2");
  if (!createApiWindow()) return;
  debugLog("initRegister 3");
  connectToSkype();
  debugLog("initRegister 4");
}

}  // namespace

void createLinkEvents() {
  attachEvent.create();
  answeredEvent.create();
}

void initRegister() {
  debugLog("initRegister");
  attachMessage = RegisterWindowMessageA("SkypeControlAPIAttach");
  discoverMessage = RegisterWindowMessageA("SkypeControlAPIDiscover");
  reconnectFlag = false;
  renewals = {};
  if (attachMessage && discoverMessage) openWindowAndConnect();
  debugLog("//initRegister");
}

void closeSkypeLink() {
  debugLog("fin");
  endHandshake();
  destroyApiWindow();
  destroyWindowClass();
}

void closeLinkEvents() {
  attachEvent.close();
  answeredEvent.close();
}

bool isLinkOpen() { return attachEvent.exists(); }

bool isAttached() { return skypeWindow != nullptr; }

bool isSkypeRunning() { return IsWindow(skypeWindow); }

bool isRefused() { return discoveryAnswer == AttachStatus::Refused; }

void connectToSkype() {
  // After a renewal that came to nothing Skype still counts as attached, but the link is not alive.
  const bool cameToNothing = attachIsDue && discoveryAnswer != AttachStatus::PendingAuthorization;
  discover(/*evenIfAttached=*/cameToNothing || isRefused());
}

void reconnect() {
  reconnectFlag = true;
  rediscover();
}

void reconnectOnce() {
  if (!reconnectFlag || (isAttached() && !isSkypeRunning())) reconnect();
}

void noteSkypeAnswered() { answeredEvent.set(); }

void noteSkypeOnline() { reconnectFlag = false; }

void disconnectToSkype() {
  debugLog("disconnectToSkype");
  endHandshake();
  answeredEvent.set();  // An attach that is still on its way comes too late.
  attachIsDue = false;
  askingWindow = nullptr;
  droppedWindow = std::exchange(skypeWindow, nullptr);
  if (settings.skypeAutoStop) closeSkype(droppedWindow);
  updateConnection("Offline");
}

bool transmitToSkype(const std::string& command) {
  if (hangGuard.stillHangs(skypeWindow)) return false;

  COPYDATASTRUCT data{.dwData = 0,
                      .cbData = static_cast<DWORD>(command.size() + 1),
                      .lpData = const_cast<char*>(command.c_str())};
  const bool taken = hangGuard.send(skypeWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(apiWindow),
                                    reinterpret_cast<LPARAM>(&data));
  if (hangGuard.sawHang()) {
    const bool replacesStartTimer = discovering;
    endHandshake();
    setTimer(hangCheckTimerProc);
    if (replacesStartTimer) repeatUnansweredDiscovery();
  }
  return taken;
}

}  // namespace quorvane
