// Records about the host's message windows.
#pragma once

#include "core/records/menu.h"

namespace quorvane {

// The options of a message window.
struct mot {
  // The type counts as complete inside a default initializer, so sizeof gives the full 100 bytes.
  // Clearing a record with memset would wipe this preset, so start from a default or designated
  // initialization.
  int32_t size = sizeof(mot);
  int32_t reserved04[16] = {};
  const char* localName = nullptr;  // The name that the user's own lines are echoed under.
  int32_t reserved48 = 0;
  int32_t inList = 0;
  int32_t byUser = 0;
  int32_t reserved54[4] = {};
};
// The 4 bytes of size and the 16 reserved numbers of 4 bytes put localName at 68, or 0x44. The
// sums hold only with 4-byte pointers, so a 64-bit build stops here.
static_assert(sizeof(mot) == 100 && offsetof(mot, localName) == 0x44 &&
              offsetof(mot, inList) == 0x4C && offsetof(mot, byUser) == 0x50);

// `mt::type`.
inline constexpr const char* kNoticeLine = "information_standard";
inline constexpr const char* kIncomingLine = "incoming_privateMessage";

// "messageOpen", "messageReceive" and "messageUpdate"; given with "medium_windowOpen",
// "medium_windowClose" and "medium_messageSend", where `type` is the kind of window.
struct mt {
  // The record stores bare addresses and frees nothing: whoever fills it keeps the texts and the
  // options alive for as long as the record is read.
  int32_t size = sizeof(mt);
  const char* medium = kMedium;
  int32_t connection = 0;
  const char* window = nullptr;  // A login, a chat name or "Console".
  const char* type = nullptr;
  const char* text = nullptr;
  const char* location = nullptr;  // The chat name, in a group chat.
  mot* options = nullptr;
  int32_t windowId = 0;
  // Not worked out from options: it stays 0 until the code that fills the record sets it.
  int32_t optionsSize = 0;
  int32_t unknown28 = 0;
  const char* displayName = nullptr;
  int32_t reserved30[4] = {};
};
// displayName takes the 4 bytes at 0x2C and the reserved numbers the 16 after it, which ends the
// record at 0x40, or 64.
static_assert(sizeof(mt) == 64 && offsetof(mt, medium) == 0x04 &&
              offsetof(mt, connection) == 0x08 && offsetof(mt, window) == 0x0C &&
              offsetof(mt, type) == 0x10 && offsetof(mt, text) == 0x14 &&
              offsetof(mt, location) == 0x18 && offsetof(mt, options) == 0x1C &&
              offsetof(mt, windowId) == 0x20 && offsetof(mt, optionsSize) == 0x24 &&
              offsetof(mt, displayName) == 0x2C);

// "messageMorph": a one-to-one window turns into a group window.
struct mpt {
  // Counts the 12 bytes of this record alone; each mt it points to carries its own size.
  int32_t size = sizeof(mpt);
  mt* from = nullptr;
  mt* to = nullptr;
};
static_assert(sizeof(mpt) == 12 && offsetof(mpt, from) == 0x04 && offsetof(mpt, to) == 0x08);

// One member of a nick list.
struct netNew {
  int32_t size = sizeof(netNew);
  const char* name = nullptr;
  int32_t reserved08 = 0;
  const char* real_name = nullptr;
  // These 8 bytes keep callback at 0x18; without them it would move to 0x10, and data to 0x14.
  int32_t reserved10[2] = {};
  hostCallback callback = nullptr;
  const char* data = nullptr;
  int32_t unknown20 = 0;
};
static_assert(sizeof(netNew) == 36 && offsetof(netNew, name) == 0x04 &&
              offsetof(netNew, real_name) == 0x0C && offsetof(netNew, callback) == 0x18 &&
              offsetof(netNew, data) == 0x1C);

// "messageNicklistAdd" and "messageNicklistRemove".
struct nct {
  int32_t size = sizeof(nct);
  int32_t reserved04 = 0;
  int32_t unknown08 = 0;
  // Stands at 0x0C here and in mst but at 0x04 in mt, so code that reads it has to know which
  // record it holds.
  const char* medium = kMedium;
  const char* chat = nullptr;
  // Points to a single netNew, which has no link to another, so several members take several
  // records.
  netNew* member = nullptr;
};
static_assert(sizeof(nct) == 24 && offsetof(nct, medium) == 0x0C && offsetof(nct, chat) == 0x10 &&
              offsetof(nct, member) == 0x14);

// "messageStateSet".
struct mst {
  int32_t size = sizeof(mst);
  int32_t unknown04 = 0;
  int32_t reserved08 = 0;
  const char* medium = kMedium;
  const char* chat = nullptr;
  const char* location = nullptr;
  const char* state = nullptr;
  const char* value = nullptr;
};
static_assert(sizeof(mst) == 32 && offsetof(mst, medium) == 0x0C && offsetof(mst, chat) == 0x10 &&
              offsetof(mst, location) == 0x14 && offsetof(mst, state) == 0x18 &&
              offsetof(mst, value) == 0x1C);

// "messageToolbarRegister"; given with "medium_toolbarAction" and "message_toolbarAction".
struct mtr {
  int32_t size = sizeof(mtr);
  int32_t connection = 0;
  int32_t windowId = 0;
  // Starts null here and in mmt, while mt, nct and mst preset it to kMedium, so it has to be
  // filled in.
  const char* medium = nullptr;
  const char* window = nullptr;
  int32_t unknown14 = 0;
  const char* button = nullptr;
  const char* text = nullptr;
  int32_t toolbarId = kNoId;
  hostCallback callback = nullptr;
  const char* data = nullptr;
};
static_assert(sizeof(mtr) == 44 && offsetof(mtr, connection) == 0x04 &&
              offsetof(mtr, windowId) == 0x08 && offsetof(mtr, medium) == 0x0C &&
              offsetof(mtr, window) == 0x10 && offsetof(mtr, button) == 0x18 &&
              offsetof(mtr, text) == 0x1C && offsetof(mtr, toolbarId) == 0x20 &&
              offsetof(mtr, callback) == 0x24 && offsetof(mtr, data) == 0x28);

// "messageMenuAdd".
struct mmt {
  int32_t size = sizeof(mmt);
  int32_t connection = 0;
  int32_t windowId = 0;
  const char* medium = nullptr;
  const char* window = nullptr;
  const char* location = nullptr;
  // Starts at 1 where the other plain numbers start at 0, so code that clears the record by hand
  // has to put it back.
  int32_t unknown18 = 1;
  const char* text = nullptr;
  // The first entry of a chain that goes on through met::next.
  met* menu = nullptr;
};
static_assert(sizeof(mmt) == 36 && offsetof(mmt, connection) == 0x04 &&
              offsetof(mmt, windowId) == 0x08 && offsetof(mmt, medium) == 0x0C &&
              offsetof(mmt, window) == 0x10 && offsetof(mmt, location) == 0x14 &&
              offsetof(mmt, unknown18) == 0x18 && offsetof(mmt, text) == 0x1C &&
              offsetof(mmt, menu) == 0x20);

}  // namespace quorvane
