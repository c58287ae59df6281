// The contacts' entries in the host's contact list.
#pragma once

#include <string_view>

#include "core/records/contact.h"

namespace quorvane {

class QuorvaneContact;

// Sees to it that the login has a contact, and the contact an entry. One that had been removed
// comes back with its name and status.
QuorvaneContact& listContact(std::string_view login);

// Takes over an entry that the host has kept from an earlier run.
void adoptStoredContact(cle& entry);

// Sends the entry with its menu and its callback. Its `uri` must be a kept text.
void updateContactEntry(cle entry);

}  // namespace quorvane
