// What the user can ask of Skype. Nothing here waits for the answer: it comes as a notification.
#pragma once

#include <string_view>

namespace quorvane {

// Sets the own status, such as "AWAY". Silently does nothing while Skype is not attached.
void changeStatus(std::string_view status);
void setMoodText(std::string_view text);

// Opens Skype's own chat window, and its own window for adding a contact.
void ouvrirFenetre(std::string_view login);
void addAFriend();

// Calls a login, a number, or several of them joined by ", ".
void appeler(std::string_view partners);
void changeCallStatus(std::string_view callId, std::string_view status);

void getProfil(std::string_view login);
void onSendFileClick(std::string_view login);
void onRemoveContact(std::string_view login);
void requestAuthorization(std::string_view login, std::string_view requestText);
void onAddContactClick(std::string_view login, std::string_view requestText);
void setBlockContact(std::string_view login, bool block);
void setAuthorize(std::string_view login, bool authorize);

}  // namespace quorvane
