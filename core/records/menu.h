// The record of a menu entry.
#pragma once

#include "core/records/callback.h"

namespace quorvane {

enum class MenuType : int32_t {
  Item = 0,
  Separator = 1,
  Submenu = 2,
  OnDemand = 4,  // Its callback builds the items on "menu-open".
};

// One entry of a menu; a menu is a chain of them.
struct met {
  int32_t size = sizeof(met);
  int32_t id = 0;
  int32_t unknown08 = 0;
  MenuType type = MenuType::Item;
  int32_t reserved10 = 0;
  int32_t flag = 0;
  int32_t reserved18 = 0;
  const char* icon = nullptr;
  const char* text = nullptr;
  const char* reserved24 = nullptr;
  const char* data = nullptr;
  int32_t reserved2C = 0;
  met* submenu = nullptr;
  met* next = nullptr;
  hostCallback callback = nullptr;
};
static_assert(sizeof(met) == 60 && offsetof(met, id) == 0x04 && offsetof(met, unknown08) == 0x08 &&
              offsetof(met, type) == 0x0C && offsetof(met, flag) == 0x14 &&
              offsetof(met, icon) == 0x1C && offsetof(met, text) == 0x20 &&
              offsetof(met, data) == 0x28 && offsetof(met, submenu) == 0x30 &&
              offsetof(met, next) == 0x34 && offsetof(met, callback) == 0x38);

}  // namespace quorvane
