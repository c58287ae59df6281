// What the host knows of Skype as a whole: one medium, with one account and one connection.
#pragma once

namespace quorvane {

void addMedium();
void removeMedium();

void addAccount();
void updateAccountFromOwnStatus();

// The answer to the host's global disconnect and reconnect, ahead of Skype's own word.
void updateAccountAfterGlobalChange(const char* status);

void addConnection();
void updateConnection(const char* status);
void removeConnection();

// The host answers through `mediumCallback`, with the contacts it has kept from earlier runs.
void enumerateStoredContacts();

}  // namespace quorvane
