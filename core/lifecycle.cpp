/*
 * Brings the plug-in up and down in four steps that the host triggers. Loading connects to the
 * host and reads settings and texts, and starting adds the list, medium and account. Stopping
 * takes these away again, and unloading saves the settings, closes the dialogs and lets go of the
 * host. Every message to the host has to fall between the two setHostSend calls.
 */
#include "core/lifecycle.h"

#include "core/config.h"
#include "core/debug_log.h"
#include "core/host.h"
#include "core/identity.h"
#include "core/localization.h"
#include "core/lock_file.h"
#include "core/module.h"
#include "core/records/plugin.h"
#include "core/update_check.h"
#include "host/account.h"
#include "host/add_contact_page.h"
#include "host/invite_dialog.h"
#include "host/menu.h"
#include "host/plugin_list.h"
#include "host/prefs_page.h"
#include "host/profile_dialog.h"
#include "host/statuses.h"
#include "host/text_dialogs.h"
#include "resources/resource.h"
#include "skype/link.h"
#include "skype/process.h"

namespace quorvane {
namespace {

// In the order in which "unload" closes them.
constexpr DialogWindow* kDialogs[] = {
    &prefsDialogWnd,  &callDialogWnd,   &sendDialogWnd,       &moodDialogWnd,
    &profilDialogWnd, &inviteDialogWnd, &addContactDialogWnd, &askAuthDialogWnd,
};

void describePlugin(pluginInformation& pluginInfo) {
  copyText(pluginInfo.guid, kPluginGuid);
  copyText(pluginInfo.name, kPluginName);
  copyText(pluginInfo.company, kAuthor);
  copyText(pluginInfo.version, versionText);
  copyText(pluginInfo.description, kDescription);

  // The pictures stay in the module's own memory, so the record only borrows them.
  const Png smallImage = loadPng(IDP_PLUGIN_SMALL);
  pluginInfo.smallImage = smallImage.bytes;
  pluginInfo.smallImageSize = smallImage.size;
  const Png largeImage = loadPng(IDP_PLUGIN_LARGE);
  pluginInfo.largeImage = largeImage.bytes;
  pluginInfo.largeImageSize = largeImage.size;
}

int enumerateApiCallback(int, int, const char* event, void* data, const void*) {
  debugLog(kLogSeparator);
  // The text is passed as an argument, so percent signs in it are logged as they are.
  if (data && textOf(event) == "enum_add") debugLog("%s", static_cast<apiEntry*>(data)->text);
  debugLog(kLogSeparator);
  return 0;
}

}  // namespace

void pluginLoad(pluginInformation* pluginInfo) {
  if (!pluginInfo) return;
  describePlugin(*pluginInfo);
  // Must precede the first sendToHost, which would otherwise do nothing and return 0.
  setHostSend(pluginInfo->hostSend);
  sendToHost("pluginInformationUpdate", *pluginInfo);
  sendToHost("pluginExternalEnumerateAPI", pee{.callback = enumerateApiCallback});

  setPrefsDirectory(pluginInfo->pluginDirectory);
  loadPrefsFromFile();
  // Comes after the settings, as it reads DebugMode, and before the header, which would empty the
  // log that the user may want to send.
  createLockFile();
  // The host's int result carries a pointer to the version text.
  writeDebugFileHeader(reinterpret_cast<const char*>(sendToHost("versionRequest")));
  debugLog("pluginLoad");

  loadLocalization(pluginInfo->languageDirectory);
  outdateKeptMenus();
  findSkypePath();
  addToStatus();
}

void pluginStart() {
  debugLog("pluginStart");
  if (!hasHost() || isLinkOpen()) return;
  createLinkEvents();
  addPluginList();
  sendToHost("prefsInitialize", ppt{.initialize = 1});
  // Sets the placeholders before addAccount needs them.
  resetIdentity();
  addMedium();
  addAccount();
  findHostWindow();
  initRegister();
  if (settings.checkUpdates) requestLatestVersion(UpdateCheck::AtStart);
}

void pluginStop() {
  debugLog("pluginStop");
  if (!hasHost()) return;
  closeSkypeLink();
  removeConnection();
  removePluginList();
  removeMedium();
  closeLinkEvents();
}

void pluginUnload() {
  debugLog("pluginUnload");
  // Had the host skipped "stop", a window and a timer would outlive the code behind them.
  if (isLinkOpen()) pluginStop();

  // Saved while the directory is still set.
  savePrefsToFile();
  setPrefsDirectory(nullptr);

  debugLog("\tbeforeDestroy");
  for (DialogWindow* dialog : kDialogs) dialog->close();
  debugLog("\tafterDestroy");

  removeFromStatus();
  debugLog("\tafter removeFromStatus");
  debugLog("\tafterFree");

  // From here on hasHost is false, so a message box that is still open keeps its library
  // reference.
  setHostSend(nullptr);
  debugLog("\tafterNULL");
  deleteLockFile();
}

}  // namespace quorvane
