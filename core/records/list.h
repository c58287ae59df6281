// Records about the plug-in's own entries in the host's contact-list window.
#pragma once

#include <windows.h>

#include <array>

#include "core/records/menu.h"

namespace quorvane {

struct listEntryStyle {
  int32_t size = sizeof(listEntryStyle);
  int32_t unknown04 = 1;
  int32_t reserved08[8] = {};
  std::array<int32_t, 6> unknown28 = {-1, -1, -1, -1, -1, -1};
};
static_assert(sizeof(listEntryStyle) == 64 && offsetof(listEntryStyle, unknown04) == 0x04 &&
              offsetof(listEntryStyle, unknown28) == 0x28);

// `ple::placement` of an entry that has others below it.
inline constexpr int32_t kPlacementBranch = -2;

// "listAddEntry", "listUpdateText", "listUpdateTooltip", "listRedrawEntry", "listRemoveEntry" and
// "listClearEntry". Both updates take their new text from `text`.
struct ple {
  int32_t size = sizeof(ple);
  int32_t reserved04[4] = {};
  listEntryStyle style = {};
  int32_t listId = kNoId;  // "listAddEntry" writes the id of a new list back here.
  int32_t parentId = kNoId;
  int32_t placement = -1;
  int32_t entryId = kNoId;
  int32_t flag1 = 0;
  int32_t flag2 = 0;
  int32_t flag3 = 0;
  int32_t flag4 = 0;
  int32_t flag5 = 1;
  int32_t flag6 = 0;
  int32_t reserved7C[3] = {};
  int32_t flag7 = 0;  // The callback draws the entry.
  int32_t reserved8C[4] = {};
  const char* tooltip = nullptr;
  const char* text = nullptr;
  int32_t reservedA4 = 0;
  const char* tag = nullptr;
  const char* data = nullptr;
  met* menu = nullptr;
  hostCallback callback = nullptr;
  int32_t reservedB8[6] = {};
};
static_assert(sizeof(ple) == 208 && offsetof(ple, style) == 0x14 && offsetof(ple, listId) == 0x54 &&
              offsetof(ple, parentId) == 0x58 && offsetof(ple, placement) == 0x5C &&
              offsetof(ple, entryId) == 0x60 && offsetof(ple, flag1) == 0x64 &&
              offsetof(ple, flag2) == 0x68 && offsetof(ple, flag3) == 0x6C &&
              offsetof(ple, flag4) == 0x70 && offsetof(ple, flag5) == 0x74 &&
              offsetof(ple, flag6) == 0x78 && offsetof(ple, flag7) == 0x88 &&
              offsetof(ple, tooltip) == 0x9C && offsetof(ple, text) == 0xA0 &&
              offsetof(ple, tag) == 0xA8 && offsetof(ple, data) == 0xAC &&
              offsetof(ple, menu) == 0xB0 && offsetof(ple, callback) == 0xB4);

// Given with "list_draw".
struct listDrawData {
  int32_t size = sizeof(listDrawData);
  HDC deviceContext = nullptr;
  int32_t reserved08 = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t reserved14 = 0;
  int32_t width = 0;
  int32_t height = 0;
};
static_assert(sizeof(listDrawData) == 32 && offsetof(listDrawData, deviceContext) == 0x04 &&
              offsetof(listDrawData, left) == 0x0C && offsetof(listDrawData, top) == 0x10 &&
              offsetof(listDrawData, width) == 0x18 && offsetof(listDrawData, height) == 0x1C);

// Given with "list_mouseMove" and "list_leftButtonDown": the one record without a size.
struct listPointData {
  int32_t x = 0;
  int32_t y = 0;
};
static_assert(sizeof(listPointData) == 8 && offsetof(listPointData, y) == 0x04);

}  // namespace quorvane
