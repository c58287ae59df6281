// What the plug-in does to the host's message windows.
#pragma once

#include <string>
#include <string_view>

#include "core/records/message.h"

namespace quorvane {

enum class OpenedBy { Skype, User };

// Opens the host's window for a login.
void envoyerMessage(std::string_view login, OpenedBy opener);

// Opens the host's window or Skype's own, as the settings say.
void startConversation(std::string_view login);

// Tells the window that its partner is now in the contact list.
void markWindowAsListed(std::string_view login);

// A line that nobody said, such as "bob has left the chat".
void postNotice(std::string_view window, std::string_view text, std::string_view localName,
                bool inList);

// `groupChat` is null for a one-to-one message. The host may keep all four texts.
void showIncomingMessage(const char* login, const char* displayName, const char* text,
                         const char* groupChat);

// The record with its options attached; these must outlive it.
mt withOptions(mt record, mot& options);

}  // namespace quorvane
