// The user's settings, and the file that keeps them between runs.
#pragma once

#include "core/text.h"

namespace quorvane {

enum class DoubleClick { Chat = 2000, Call = 2001 };

// Everything is off until the file is read; the defaults stand in settings.cpp.
struct Settings {
  bool skypeAutoStart = false;
  bool skypeAutoStop = false;
  bool DebugMode = false;
  DoubleClick onDoubleClick = DoubleClick::Chat;
  bool reconnectOnError68 = false;
  bool checkIfSkypeIsInstalled = false;
  bool catchMessageInTrillian = false;
  bool autoChangeStatusOnInvisibleStatus = false;  // Stored and shown only.
  bool openChatWindowOnCall = false;
  bool importSkypeOutContact = false;
  bool checkUpdates = false;
  bool popupOnSkypeStart = false;
  bool messageOnCrash = false;  // Stored and shown only.
  TextBuffer<52> localName;
};

extern Settings settings;

// Places the file in the plug-in's directory, which ends with its separator. Without a directory
// the settings take their defaults and are not saved.
void setPrefsDirectory(const char* pluginDirectory);

void loadPrefsFromFile();
void savePrefsToFile();

}  // namespace quorvane
