#include "host/window_toolbar.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "host/call_search.h"
#include "host/invite_dialog.h"
#include "host/medium.h"
#include "host/profile_dialog.h"
#include "host/text_dialogs.h"
#include "model/registries.h"
#include "skype/commands.h"

namespace quorvane {
namespace {

constexpr const char* kAnswerButton = "toolbar-Answer";
constexpr const char* kHangUpButton = "toolbar-Hang-up";

void hangUp(std::string_view login) {
  const int id = findCallIdFromUserHandle(login);
  if (id != kNoId) changeCallStatus(std::to_string(id), "FINISHED");
}

void callAnswerHoldOrResume(std::string_view login) {
  const int id = findListCallIdFromUserHandle(login);
  debugLog("listCallID: %d", id);
  const std::string callIDChar = std::to_string(id);
  const QuorvaneCall* call = id != kNoId ? callMap[callIDChar] : nullptr;

  if (call && isOneOf(call->getStatus(), {"LOCALHOLD", "RINGING"})) {
    changeCallStatus(callIDChar, "INPROGRESS");
  } else if (call && call->isInProgress()) {
    changeCallStatus(callIDChar, "ONHOLD");
  } else {
    appeler(login);
  }
}

}  // namespace

void addCallButtons(const mt& window, QuorvaneContact& partner) {
  const auto add = [&](const char* button, const char* text) {
    return sendToHost("messageToolbarRegister", mtr{.connection = window.connection,
                                                    .windowId = window.windowId,
                                                    .medium = window.medium,
                                                    .window = window.window,
                                                    .button = button,
                                                    .text = text,
                                                    .callback = mediumCallback,
                                                    .data = partner.getLogin()});
  };
  partner.setAnswerToolbarID(add(kAnswerButton, "Call/Answer/Hold/Resume"));
  partner.setHangupToolbarID(add(kHangUpButton, getTranslation("hangupItem")));
}

void onCallButton(const mtr& press) {
  if (!press.window || !press.button) return;
  const std::string_view button = press.button;
  debugLog("\tmessage_toolbarAction: %s", button);

  if (button == kHangUpButton) {
    hangUp(press.window);
  } else if (button == kAnswerButton) {
    callAnswerHoldOrResume(press.window);
  } else {
    debugLog("%s", button);
  }
}

void onStandardButton(const mtr& press) {
  if (!press.window || !press.button) return;
  const std::string_view button = press.button;
  const std::string_view login = press.window;
  debugLog("\tmedium_toolbarAction: %s", button);

  if (button == "toolbar-info") {
    debugLog("\ttoolbar-info");
    openProfileDialog(login);
  } else if (button == "toolbar-sendfile") {
    onSendFileClick(login);
  } else if (button == "toolbar-add") {
    openAskAuthDialog(login);
  } else if (button == "toolbar-block") {
    setBlockContact(login, true);
  } else if (button == "toolbar-invite") {
    debugLog("\ttoolbar-invite");
    openInviteDialog(login);
  }
}

}  // namespace quorvane
