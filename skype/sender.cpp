#include "skype/sender.h"

#include "host/alerts.h"
#include "skype/console.h"
#include "skype/link.h"

namespace quorvane {

void sendToSkype(const std::string& command) {
  if (!isAttached()) {
    raiseStatusAlert("skypeNotConnected");
    messageDansConsole(
        format("NOT CONNECTED: %s %d", command, static_cast<int>(command.size() + 1)));
    return;
  }
  if (command.empty()) return;

  if (transmitToSkype(command)) {
    messageDansConsole(format("OUT: %s", command));
  } else {
    messageDansConsole(format("PROBLEM OUT: %s", command));
    reconnectOnce();
  }
}

}  // namespace quorvane
