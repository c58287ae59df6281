#pragma once

#include <windows.h>

namespace quorvane {

// Returns the button that was pressed. The host runs on meanwhile, and may even unload the plug-in.
int showMessageBox(HWND owner, const char* text, const char* caption, UINT buttons);

}  // namespace quorvane
