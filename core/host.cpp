#include "core/host.h"

#include "core/records/services.h"

namespace quorvane {
namespace {

HostSendFunction hostSend = nullptr;
HWND mainWindow = nullptr;

}  // namespace

void setHostSend(HostSendFunction function) { hostSend = function; }

bool hasHost() { return hostSend != nullptr; }

int sendToHost(const char* event) { return sendRecordToHost(event, nullptr); }

int sendRecordToHost(const char* event, void* record) {
  return hostSend ? hostSend(kPluginGuid, event, record) : 0;
}

// The window of another running Trillian would not do: no timer can be set on it.
void findHostWindow() {
  mainWindow = nullptr;
  do {
    mainWindow = FindWindowExA(nullptr, mainWindow, "trillian", nullptr);
  } while (mainWindow && GetWindowThreadProcessId(mainWindow, nullptr) != GetCurrentThreadId());
}

HWND hostWindow() { return mainWindow; }

void openInBrowser(const char* url) { sendToHost("browserOpen", blt{.url = url}); }

}  // namespace quorvane
