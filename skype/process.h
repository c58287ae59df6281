// Skype as a program: where it is installed, and starting and ending it.
#pragma once

#include <windows.h>

namespace quorvane {

// Reads the path from the registry, and warns if Skype does not seem to be installed.
void findSkypePath();

// At the user's request.
void startSkype();

// After a discovery that nobody answered: starts Skype or says that it is not running.
void startSkypeIfAllowed();

// Asks the process behind the window to close, and terminates it if it does not.
void closeSkype(HWND skypeWindow);

}  // namespace quorvane
