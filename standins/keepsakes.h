#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/menu.h"

namespace quorvane::standin {

// Watches the texts and menus that the host may keep: they must stay as they were handed over.
class Keepsakes {
 public:
  const char* keep(const char* text);
  met* keep(met* menu);

  size_t count() const { return texts_.size() + entries_.size(); }

  // Stops watching, and describes whatever has changed.
  std::vector<std::string> release();

 private:
  std::unordered_map<const char*, std::string> texts_;
  std::unordered_map<const met*, met> entries_;
};

}  // namespace quorvane::standin
