// Records about the contacts in the host's contact list.
#pragma once

#include "core/records/menu.h"

namespace quorvane {

// The group that a new contact goes into.
struct get {
  // Reached through `cle::group` and not sent alone, yet it carries its own size like the others.
  int32_t size = sizeof(get);
  const char* group = nullptr;
  int32_t reserved08 = 0;
  int32_t unknown0C = 0;
};
static_assert(sizeof(get) == 16 && offsetof(get, group) == 0x04);

// `cle::statusCode`.
inline constexpr int32_t kStatusCodeNone = 0;
// The codes have gaps and are fixed by the host, so they must not be renumbered.
inline constexpr int32_t kStatusCodeOffline = 2;
inline constexpr int32_t kStatusCodeBusy = 3;
inline constexpr int32_t kStatusCodeAway = 5;
inline constexpr int32_t kStatusCodeOnline = 10;

// "contactlistAdd", "contactlistUpdate" and "contactlistRemove"; given with "enum_add",
// "contact_displayNameChange" and "medium_contactRemove".
struct cle {
  // Twenty slots, 80 bytes. The same layout is used in both directions, so a change here affects
  // the records sent as well as those received.
  int32_t size = sizeof(cle);
  const char* medium = kMedium;
  int32_t connection = 0;
  const char* name = nullptr;
  const char* real_name = nullptr;
  const char* status = nullptr;
  int32_t unknown18 = 0;
  const char* uri = nullptr;
  int32_t reserved20 = 0;
  // Separate from the text in `status`; left alone, it says "none" and not "offline".
  int32_t statusCode = kStatusCodeNone;
  int32_t reserved28 = 0;
  int32_t blocked = 0;
  // Null unless set. The group is a record of its own and must outlive the call that carries this
  // one.
  get* group = nullptr;
  met* menu = nullptr;
  hostCallback callback = nullptr;
  // The value that comes back as `userData` when the callback beside it is called.
  const char* data = nullptr;
  int32_t reserved40[4] = {};
};
static_assert(sizeof(cle) == 80 && offsetof(cle, medium) == 0x04 &&
              offsetof(cle, connection) == 0x08 && offsetof(cle, name) == 0x0C &&
              offsetof(cle, real_name) == 0x10 && offsetof(cle, status) == 0x14 &&
              offsetof(cle, uri) == 0x1C && offsetof(cle, statusCode) == 0x24 &&
              offsetof(cle, blocked) == 0x2C && offsetof(cle, group) == 0x30 &&
              offsetof(cle, menu) == 0x34 && offsetof(cle, callback) == 0x38 &&
              offsetof(cle, data) == 0x3C);

// "contactlistEnumerate": asks for one "enum_add" per stored contact, then "enum_finish".
struct cet {
  int32_t size = sizeof(cet);
  const char* medium = kMedium;
  // The one field here whose unexplained default is not zero; leave it out of an initializer to
  // keep it.
  int32_t unknown08 = -1;
  // Receives the enumeration events, so it has to be set for the request to be of use.
  hostCallback callback = nullptr;
  int32_t reserved10 = 0;
  int32_t unknown14 = 0;
};
static_assert(sizeof(cet) == 24 && offsetof(cet, medium) == 0x04 &&
              offsetof(cet, unknown08) == 0x08 && offsetof(cet, callback) == 0x0C);

// Given with "contact_tooltipRequest"; answered through its callback.
struct tooltipRequest {
  int32_t size = sizeof(tooltipRequest);
  // Points to the contact that the tooltip is for, and is valid only during the call.
  cle* entry = nullptr;
  hostCallback callback = nullptr;
  // Must be handed back as `userData` when the callback is given the answer.
  const void* data = nullptr;
};
static_assert(sizeof(tooltipRequest) == 16 && offsetof(tooltipRequest, entry) == 0x04 &&
              offsetof(tooltipRequest, callback) == 0x08 && offsetof(tooltipRequest, data) == 0x0C);

// One line of the answer, "tooltip_set".
struct tooltipItem {
  int32_t size = sizeof(tooltipItem);
  const char* kind = nullptr;
  const char* label = nullptr;
  const char* value = nullptr;
  // Links to the next line, with null after the last, so the whole chain must exist before the
  // answer is sent.
  tooltipItem* next = nullptr;
};
static_assert(sizeof(tooltipItem) == 20 && offsetof(tooltipItem, kind) == 0x04 &&
              offsetof(tooltipItem, label) == 0x08 && offsetof(tooltipItem, value) == 0x0C &&
              offsetof(tooltipItem, next) == 0x10);

}  // namespace quorvane
