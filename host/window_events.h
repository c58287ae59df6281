// What the host reports of its message windows. A record that lacks a needed text is ignored.
#pragma once

#include "core/records/message.h"

namespace quorvane {

void onWindowOpen(const mt& window);
void onWindowClose(const mt& window);
void onMessageSend(const mt& message);

}  // namespace quorvane
