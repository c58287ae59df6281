#include "skype/console.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/records/message.h"

namespace quorvane {

void messageDansConsole(const std::string& text) {
  debugLog("messageDansConsole: %s", text);
  sendToHost("messageReceive", mt{.window = "Console", .type = kNoticeLine, .text = text.c_str()});
}

}  // namespace quorvane
