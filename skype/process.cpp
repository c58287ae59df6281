#include "skype/process.h"

#include <shellapi.h>

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/message_box.h"
#include "core/windows_registry.h"
#include "host/alerts.h"

namespace quorvane {
namespace {

constexpr DWORD kCloseTimeoutMs = 2000;

TextBuffer<MAX_PATH> skypePath;

void launch(int showMode) {
  if (skypePath == "") return;  // The shell would open the current folder.
  ShellExecuteA(hostWindow(), "open", skypePath.c_str(), "/nosplash /minimized", nullptr, showMode);
}

DWORD processIdOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

BOOL CALLBACK closeSkypeWindowsProc(HWND window, LPARAM processId) {
  if (processIdOf(window) == static_cast<DWORD>(processId)) PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

// Serves sent messages meanwhile: a Skype that is stuck in a last notification could never end.
bool waitForExit(HANDLE process) {
  const DWORD start = GetTickCount();
  for (DWORD waited = 0; waited < kCloseTimeoutMs; waited = GetTickCount() - start) {
    const DWORD woken =
        MsgWaitForMultipleObjects(1, &process, FALSE, kCloseTimeoutMs - waited, QS_SENDMESSAGE);
    if (woken != WAIT_OBJECT_0 + 1) return woken == WAIT_OBJECT_0;
    MSG unused;
    PeekMessageA(&unused, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  return false;
}

}  // namespace

void findSkypePath() {
  debugLog("CheckSkypeInstalled");
  if (const RegistryKey key = openRegistryKey(HKEY_CURRENT_USER, R"(Software\Skype\Phone)")) {
    if (const auto path = readRegistryText(key, "SkypePath")) skypePath = *path;
  } else if (settings.checkIfSkypeIsInstalled) {
    showMessageBox(nullptr, getTranslation("skypenNotInstalled"), "", MB_OK);
  }
  debugLog("SkypePath: %s", skypePath);
}

void startSkype() {
  debugLog("startSkype");
  launch(SW_SHOWDEFAULT);
}

void startSkypeIfAllowed() {
  if (!settings.skypeAutoStart) {
    raiseStatusAlert("skypeNotStarted");
    return;
  }
  if (settings.popupOnSkypeStart) raiseStatusAlert("skypeStarting");
  launch(SW_SHOWMINIMIZED);
}

void closeSkype(HWND skypeWindow) {
  // Whatever window has claimed to be Skype's, the host itself is never closed.
  const DWORD processId = processIdOf(skypeWindow);
  const KernelHandle process(processId == GetCurrentProcessId()
                                 ? nullptr
                                 : OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId));
  if (!process) {
    debugLog("\thProc == NULL");
    return;
  }

  EnumWindows(closeSkypeWindowsProc, static_cast<LPARAM>(processId));
  if (waitForExit(process.get())) {
    debugLog("\tTA_SUCCESS_CLEAN");
  } else if (TerminateProcess(process.get(), 0)) {
    debugLog("\tTA_SUCCESS_KILL");
  } else {
    debugLog("\tTA_FAILED");
  }
}

}  // namespace quorvane
