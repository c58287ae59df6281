#include "host/window_events.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "core/localization.h"
#include "host/contact_list.h"
#include "host/contact_menu.h"
#include "host/markup.h"
#include "host/message_windows.h"
#include "host/window_toolbar.h"
#include "model/names.h"
#include "model/registries.h"
#include "skype/lookups.h"
#include "skype/sender.h"

namespace quorvane {
namespace {

constexpr int kProtocolWithChats = 5;

}  // namespace

void onWindowOpen(const mt& window) {
  const std::string_view name = textOf(window.window);
  if (name.empty() || !window.type) return;
  debugLog("\tmedium_windowOpen: %s", name);
  if (textOf(window.type) == "open_status") return;

  debugLog("0 -- > %c", name.front());
  if (!isChatName(name)) {
    QuorvaneContact* known = contactMap[name];
    addCallButtons(window, known ? *known : listContact(name));
  }
  sendToHost("messageMenuAdd", mmt{.connection = window.connection,
                                   .windowId = window.windowId,
                                   .medium = window.medium,
                                   .window = window.window,
                                   .location = window.location,
                                   .text = "Actions",
                                   .menu = getMenuActions(name)});
}

void onWindowClose(const mt& window) {
  if (!window.window || !window.type) return;
  const std::string_view name = window.window;
  const std::string_view kind = window.type;
  debugLog("medium_windowClose");
  debugLog("\t%s", kind);
  debugLog("\t%s", name);
  if (kind == "close_status") return;

  const bool isGroup = kind == "close_group";
  if (!isGroup) {
    getContactIndex(name);  // For its line in the log.
    setWindowOpen(name, false);
  }
  if (isGroup || isChatName(name)) sendCommand("ALTER CHAT %s LEAVE", name);
}

void onMessageSend(const mt& message) {
  const std::string_view target = textOf(message.window);
  if (target.empty() || !message.text) return;
  const auto chat = getChatID(target);
  debugLog("medium_messageSend: %s", target);

  if (!isOneWord(target)) {
    // "MESSAGE john smith hi" would go to john.
    postNotice(target, getTranslation("skypeIdError"), settings.localName, nameIsContact(target));
  } else if (chat && (isChatName(target) || identity.protocolVersion >= kProtocolWithChats)) {
    sendCommand("CHATMESSAGE %s %s", *chat, HTML2Text(message.text));
  } else {
    sendCommand("MESSAGE %s %s", target, HTML2Text(message.text));
  }
}

}  // namespace quorvane
