// The hidden top-level window through which all of Skype's traffic arrives, and its class.
#pragma once

#include <windows.h>

namespace quorvane {

// Null while there is none.
extern HWND apiWindow;

bool createWindowClass(WNDPROC procedure);
bool createApiWindow();
void destroyApiWindow();
void destroyWindowClass();

}  // namespace quorvane
