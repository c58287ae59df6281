// Records about the plug-in itself and its pages in the host's windows.
#pragma once

#include <windows.h>

#include "core/records/callback.h"

namespace quorvane {

// Given with "load"; filled in and sent back with "pluginInformationUpdate".
struct pluginInformation {
  int32_t size = sizeof(pluginInformation);
  const char* pluginDirectory = nullptr;
  int32_t reserved08[2] = {};
  HostSendFunction hostSend = nullptr;
  // This field and the next four hold their text inside the record, so a text must leave room for
  // its terminator: at most 127 characters here and 255 in name. copyText takes the limit from the
  // size of the array.
  char guid[128] = {};
  char name[256] = {};
  char company[256] = {};
  char version[64] = {};
  char description[1024] = {};
  int32_t reserved6D4[2] = {};
  const char* languageDirectory = nullptr;
  // A bare address tells no length, so largeImageSize has to change together with it. The small
  // image is given in the same way.
  const void* largeImage = nullptr;
  int32_t largeImageSize = 0;
  const void* smallImage = nullptr;
  int32_t smallImageSize = 0;
};
// The inline texts add up from guid at 0x14: 128 bytes lead to 0x94, 256 to 0x194, 256 to 0x294,
// 64 to 0x2D4 and 1024 to 0x6D4, where two reserved numbers come before languageDirectory at
// 0x6DC. Resizing one array moves all that follows it.
static_assert(sizeof(pluginInformation) == 0x6F0 &&
              offsetof(pluginInformation, pluginDirectory) == 0x04 &&
              offsetof(pluginInformation, hostSend) == 0x10 &&
              offsetof(pluginInformation, guid) == 0x14 &&
              offsetof(pluginInformation, name) == 0x94 &&
              offsetof(pluginInformation, company) == 0x194 &&
              offsetof(pluginInformation, version) == 0x294 &&
              offsetof(pluginInformation, description) == 0x2D4 &&
              offsetof(pluginInformation, languageDirectory) == 0x6DC &&
              offsetof(pluginInformation, largeImage) == 0x6E0 &&
              offsetof(pluginInformation, largeImageSize) == 0x6E4 &&
              offsetof(pluginInformation, smallImage) == 0x6E8 &&
              offsetof(pluginInformation, smallImageSize) == 0x6EC);

// "pluginExternalEnumerateAPI": asks for one "enum_add" per interface of the host.
struct pee {
  int32_t size = sizeof(pee);
  int32_t unknown04 = 0;
  hostCallback callback = nullptr;
  const char* data = "";
};
static_assert(sizeof(pee) == 16 && offsetof(pee, callback) == 0x08 && offsetof(pee, data) == 0x0C);

// Given with each of those "enum_add" events.
struct apiEntry {
  // pee, apiEntry and ppt are all 16 bytes long, so the size cannot tell which of them a pointer
  // leads to.
  int32_t size = sizeof(apiEntry);
  int32_t reserved04[2] = {};
  const char* text = nullptr;
};
static_assert(sizeof(apiEntry) == 16 && offsetof(apiEntry, text) == 0x0C);

// "prefsInitialize" and "prefsOpen": the plug-in's section of the preferences window.
struct ppt {
  int32_t size = sizeof(ppt);
  int32_t initialize = 0;
  // Preset for sending; prefsPageRecord::section starts null instead.
  const char* section = kPluginName;
  int32_t unknown0C = 0;
};
static_assert(sizeof(ppt) == 16 && offsetof(ppt, initialize) == 0x04 &&
              offsetof(ppt, section) == 0x08);

// `prefsPageRecord::action` with "prefsShow", and `contactWizardRecord::show`.
inline constexpr int32_t kPageHide = 0;
inline constexpr int32_t kPageShow = 1;

// `prefsPageRecord::action` with "prefsAction".
inline constexpr int32_t kPrefsCancel = 0;
inline constexpr int32_t kPrefsApply = 1;
inline constexpr int32_t kPrefsOk = 2;

// Given with "prefsShow" and "prefsAction".
struct prefsPageRecord {
  int32_t size = sizeof(prefsPageRecord);
  // The event decides how to read it: 1 is kPageShow with "prefsShow" but kPrefsApply with
  // "prefsAction", and 0 is kPageHide or kPrefsCancel.
  int32_t action = 0;
  const char* section = nullptr;
  int32_t reserved0C = 0;
  HWND parent = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t reserved1C = 0;
  char title[128] = {};
  char heading[1024] = {};
  int32_t unknown4A0 = 0;
};
// title at 0x20 takes 128 bytes and leads to heading at 0xA0, whose 1024 bytes lead to 0x4A0.
static_assert(sizeof(prefsPageRecord) == 0x4A4 && offsetof(prefsPageRecord, action) == 0x04 &&
              offsetof(prefsPageRecord, section) == 0x08 &&
              offsetof(prefsPageRecord, parent) == 0x10 && offsetof(prefsPageRecord, x) == 0x14 &&
              offsetof(prefsPageRecord, y) == 0x18 && offsetof(prefsPageRecord, title) == 0x20 &&
              offsetof(prefsPageRecord, heading) == 0xA0 &&
              offsetof(prefsPageRecord, unknown4A0) == 0x4A0);

// Given with "medium_contactWizardShow" and "medium_contactWizardFinishRequest".
struct contactWizardRecord {
  int32_t size = sizeof(contactWizardRecord);
  int32_t show = 0;
  int32_t reserved08[3] = {};
  // Stands at 0x14 here but at 0x10 in prefsPageRecord, so the two records cannot be read through
  // one type, though both go on with x and y.
  HWND parent = nullptr;
  int32_t x = 0;
  int32_t y = 0;
};
static_assert(sizeof(contactWizardRecord) == 32 && offsetof(contactWizardRecord, show) == 0x04 &&
              offsetof(contactWizardRecord, parent) == 0x14 &&
              offsetof(contactWizardRecord, x) == 0x18 && offsetof(contactWizardRecord, y) == 0x1C);

}  // namespace quorvane
