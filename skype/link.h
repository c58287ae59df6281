// The link to Skype: finding it, attaching to it, and carrying texts in both directions.
//
// Every send to Skype is synchronous, and Skype may answer inside it. So any notification can be
// dispatched in the middle of any function that sends a command.
#pragma once

#include <string>

namespace quorvane {

// The link is open from "start" to "stop", whether Skype is there or not.
void createLinkEvents();
void initRegister();
void closeSkypeLink();
void closeLinkEvents();
bool isLinkOpen();

// A Skype that has quit still counts as attached until a send to it has failed.
bool isAttached();
bool isSkypeRunning();

// Whether Skype's latest answer to being asked for access is no.
bool isRefused();

// Looks for Skype, unless the link to it is alive or Skype is asking its user.
void connectToSkype();

// Looks for Skype because the link has failed, though Skype's window may still be there.
// `reconnectOnce` does so once between two log-ins, and whenever that window is gone.
void reconnect();
void reconnectOnce();

// Skype has reported its connection status, and has been logged in.
void noteSkypeAnswered();
void noteSkypeOnline();

// Drops the link, and closes Skype if the settings say so.
void disconnectToSkype();

// Returns whether Skype took the command.
bool transmitToSkype(const std::string& command);

}  // namespace quorvane
