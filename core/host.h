// The way to Trillian.
#pragma once

#include <windows.h>

#include "core/records/callback.h"

namespace quorvane {

inline constexpr const char* kPluginGuid = "7C3E9A52-41D8-4B6F-A0E7-5D92C81F36B4";

// Set from "load" to "unload".
void setHostSend(HostSendFunction function);
bool hasHost();

// Returns the host's result, or 0 while there is no host. The host may call back before it returns.
int sendToHost(const char* event);
int sendRecordToHost(const char* event, void* record);

template <typename Record>
int sendToHost(const char* event, Record&& record) {
  return sendRecordToHost(event, &record);
}

// Trillian's main window: the owner of timers, dialogs and message boxes. May be null.
void findHostWindow();
HWND hostWindow();

void openInBrowser(const char* url);

}  // namespace quorvane
