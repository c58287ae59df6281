// Records about the medium, its account and connection, and the user's own statuses.
#pragma once

#include <array>

#include "core/records/menu.h"

namespace quorvane {

// "mediumAdd" and "mediumRemove".
struct mediumEntry {
  // The default fills in the size, so a caller names only the fields it needs.
  int32_t size = sizeof(mediumEntry);
  const char* medium = kMedium;
  const char* displayName = nullptr;
  // Nine slots of four bytes fill 0x0C to 0x2F, which puts the callback at 0x30.
  std::array<int32_t, 9> unknown0C = {};
  hostCallback callback = nullptr;
  int32_t reserved34[3] = {};
  int32_t unknown40 = 0;
  int32_t reserved44[4] = {};
};
// Each slot is four bytes wide, and 21 of them make 84. A field added, dropped or moved would
// shift those after it, and the build stops here instead of sending a wrong layout.
static_assert(sizeof(mediumEntry) == 84 && offsetof(mediumEntry, medium) == 0x04 &&
              offsetof(mediumEntry, displayName) == 0x08 &&
              offsetof(mediumEntry, unknown0C) == 0x0C && offsetof(mediumEntry, callback) == 0x30 &&
              offsetof(mediumEntry, unknown40) == 0x40);

// "accountsAdd" and "accountsUpdate".
struct Account {
  // Eleven slots, 44 bytes. The medium is preset, but the name and status start as null and are
  // the caller's to fill.
  int32_t size = sizeof(Account);
  const char* accountName = nullptr;
  const char* medium = kMedium;
  const char* status = nullptr;
  int32_t unknown10 = 0;
  int32_t connected = 0;
  int32_t tickCount = 0;
  int32_t reserved1C[2] = {};
  // The two reserved slots before it cover 0x1C to 0x23.
  hostCallback callback = nullptr;
  int32_t reserved28 = 0;
};
static_assert(sizeof(Account) == 44 && offsetof(Account, accountName) == 0x04 &&
              offsetof(Account, medium) == 0x08 && offsetof(Account, status) == 0x0C &&
              offsetof(Account, connected) == 0x14 && offsetof(Account, tickCount) == 0x18 &&
              offsetof(Account, callback) == 0x24);

// "connectionAdd", "connectionUpdate" and "connectionRemove".
struct con {
  int32_t size = sizeof(con);
  const char* medium = kMedium;
  int32_t connection = 0;
  const char* login = nullptr;
  const char* status = nullptr;
  int32_t unknown14 = 0;
  // Only a pointer travels in the record, so the menu it leads to must stay alive during the call.
  met* menu = nullptr;
};
static_assert(sizeof(con) == 28 && offsetof(con, medium) == 0x04 &&
              offsetof(con, connection) == 0x08 && offsetof(con, login) == 0x0C &&
              offsetof(con, status) == 0x10 && offsetof(con, menu) == 0x18);

// "eventsStatusRegister" and "eventsStatusUnregister".
struct esrt {
  int32_t size = sizeof(esrt);
  // Null by default, unlike in the records above, so a caller that means this medium must say so.
  const char* medium = nullptr;
  const char* status = nullptr;
  const char* desc = nullptr;
  int32_t default_status = 0;
  int32_t statusId = 0;
  hostCallback callback = nullptr;
  int32_t reserved1C = 0;
  // The bytes and `imgSize` belong together and must be set as a pair.
  const void* img = nullptr;
  int32_t imgSize = 0;
};
// Ten slots, 40 bytes; the reserved one at 0x1C keeps the picture at 0x20.
static_assert(sizeof(esrt) == 40 && offsetof(esrt, medium) == 0x04 &&
              offsetof(esrt, status) == 0x08 && offsetof(esrt, desc) == 0x0C &&
              offsetof(esrt, default_status) == 0x10 && offsetof(esrt, statusId) == 0x14 &&
              offsetof(esrt, callback) == 0x18 && offsetof(esrt, img) == 0x20 &&
              offsetof(esrt, imgSize) == 0x24);

// `statusChangeData::origin`.
inline constexpr int32_t kOriginUser = 0;
// The other origin is 0, which is also the field's default, so a record that leaves it unset reads
// as a change by the user.
inline constexpr int32_t kOriginAutomatic = 1;

// Given with "events_statusChange".
struct statusChangeData {
  int32_t size = sizeof(statusChangeData);
  const char* text = nullptr;
  const char* status = nullptr;
  int32_t reserved0C[2] = {};
  // Two reserved slots at 0x0C and 0x10 push this to 0x14.
  int32_t origin = 0;
};
static_assert(sizeof(statusChangeData) == 24 && offsetof(statusChangeData, text) == 0x04 &&
              offsetof(statusChangeData, status) == 0x08 &&
              offsetof(statusChangeData, origin) == 0x14);

// Given with "accounts_interfaceRequest"; answered through its callback.
struct accountPageRequest {
  int32_t size = sizeof(accountPageRequest);
  int32_t id = 0;
  hostCallback callback = nullptr;
  // Stored beside the callback, so it is what goes back as `userData` with the answer.
  const void* data = nullptr;
};
static_assert(sizeof(accountPageRequest) == 16 && offsetof(accountPageRequest, id) == 0x04 &&
              offsetof(accountPageRequest, callback) == 0x08 &&
              offsetof(accountPageRequest, data) == 0x0C);

// One field of the account page: sent with "accounts_interfaceSet", given back with
// "accounts_interfaceUpdate".
struct aiet {
  int32_t size = sizeof(aiet);
  int32_t id = 0;
  const char* name = nullptr;
  const char* type = nullptr;
  const char* label = nullptr;
  const char* value = nullptr;
  // Chains the fields of a page; null ends the chain. All linked records must live until the call
  // returns.
  aiet* next = nullptr;
};
static_assert(sizeof(aiet) == 28 && offsetof(aiet, id) == 0x04 && offsetof(aiet, name) == 0x08 &&
              offsetof(aiet, type) == 0x0C && offsetof(aiet, label) == 0x10 &&
              offsetof(aiet, value) == 0x14 && offsetof(aiet, next) == 0x18);

}  // namespace quorvane
