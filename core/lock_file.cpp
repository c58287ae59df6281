/*
 * Leaves a marker file while the plug-in is loaded and reacts to one left over from before. If
 * there is a log, the user is asked to send it; if not, and logging is off, the user is asked to
 * turn it on. In either case the marker is then written again.
 */
#include "core/lock_file.h"

#include "core/config.h"
#include "core/debug_log.h"
#include "core/files.h"
#include "core/host.h"
#include "core/message_box.h"

namespace quorvane {
namespace {

constexpr const char* kLockName = "quorvaneLock";
constexpr const char* kDebugFileToSendPath = "c:\\QuorvaneDebugToSend.txt";

// Absolute, because the host's current directory may have moved by the time of "unload".
std::string lockPath;

std::string inCurrentDirectory(const char* name) {
  char path[MAX_PATH];
  // The result is 0 on failure and the needed size if the buffer is too small; both fall back to
  // the bare name.
  const DWORD length = GetFullPathNameA(name, MAX_PATH, path, nullptr);
  return length > 0 && length < MAX_PATH ? path : name;
}

bool userAgrees(const char* question) {
  return showMessageBox(nullptr, question, "Quorvane debug", MB_YESNO) == IDYES;
}

// Sets the log aside and opens the page on which the user uploads it.
void sendDebugFile() {
  // The move also frees the old name, so the next log begins as a new file.
  MoveFileExA(kDebugLogPath, kDebugFileToSendPath, MOVEFILE_REPLACE_EXISTING);
  openInBrowser(kDebugUploadPageUrl);
}

void offerToSendLog() {
  debugLog("\t QuorvaneDebug exists");
  if (userAgrees("A Quorvane didn't close properly the last time. Do you want to send the debug "
                 "file to help to improve the quality?")) {
    debugLog("\t sendDebugFile exists");
    sendDebugFile();
  }
}

void offerToStartLog() {
  if (userAgrees("A Quorvane didn't close properly the last time. Do you allow to generate a debug "
                 "file to help to improve the quality?")) {
    debugLog("\t savePrefsToFile exists");
    settings.DebugMode = true;
    // Saved at once, so that logging stays on even if this run ends badly too.
    savePrefsToFile();
  }
}

}  // namespace

void createLockFile() {
  debugLog("CREATE_LOCK_FILE");
  lockPath = inCurrentDirectory(kLockName);
  // Has to be tested before the file is written below.
  if (fileExists(lockPath.c_str())) {
    debugLog("\t quorvaneLock exists");
    if (fileExists(kDebugLogPath)) {
      offerToSendLog();
    } else if (!settings.DebugMode) {
      offerToStartLog();
    }
  }
  // Only the file's existence counts, so it stays empty.
  if (writeFile(lockPath.c_str(), "")) debugLog("\tcreacte quorvaneLock");
  debugLog("//CREATE_LOCK_FILE");
}

void deleteLockFile() {
  debugLog("DELETE_LOCK_FILE");
  DeleteFileA(lockPath.c_str());
  debugLog("//DELETE_LOCK_FILE");
}

}  // namespace quorvane
