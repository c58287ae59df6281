#include "host/message_windows.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "skype/commands.h"
#include "skype/lookups.h"

namespace quorvane {

void envoyerMessage(std::string_view login, OpenedBy opener) {
  debugLog("envoyerMessage");
  const char* window = keepText(login);
  mot options{.localName = keepText(settings.localName),
              .inList = nameIsContact(window),
              .byUser = opener == OpenedBy::User};
  const mt record{.window = window, .displayName = keepText(getFullNameFromLogin(window))};
  sendToHost("messageOpen", withOptions(record, options));
  setWindowOpen(window, true);
}

void startConversation(std::string_view login) {
  if (settings.catchMessageInTrillian) {
    envoyerMessage(login, OpenedBy::User);
  } else {
    ouvrirFenetre(login);
  }
}

void markWindowAsListed(std::string_view login) {
  mot options{.localName = keepText(settings.localName), .inList = 1, .byUser = 1};
  sendToHost("messageUpdate", withOptions({.window = keepText(login)}, options));
}

void postNotice(std::string_view window, std::string_view text, std::string_view localName,
                bool inList) {
  mot options{.localName = keepText(localName), .inList = inList};
  const mt record{.window = keepText(window), .type = kNoticeLine, .text = keepText(text)};
  sendToHost("messageReceive", withOptions(record, options));
}

void showIncomingMessage(const char* login, const char* displayName, const char* text,
                         const char* groupChat) {
  sendToHost("messageReceive", mt{.window = login,
                                  .type = kIncomingLine,
                                  .text = text,
                                  .location = groupChat,
                                  .displayName = displayName});
}

mt withOptions(mt record, mot& options) {
  record.options = &options;
  record.optionsSize = sizeof(mot);
  return record;
}

}  // namespace quorvane
