/*
 * Copies texts and menus by address when they are handed over, and on release compares each copy
 * with what the address holds then, so the watched memory must stay readable until release.
 */
#include "standins/keepsakes.h"

#include <cstring>

namespace quorvane::standin {

const char* Keepsakes::keep(const char* text) {
  if (text) texts_.try_emplace(text, text);
  return text;
}

met* Keepsakes::keep(met* menu) {
  // An entry already known ends the walk, which also stops menus that loop.
  for (met* entry = menu; entry && entries_.try_emplace(entry, *entry).second;
       entry = entry->next) {
    keep(entry->text);
    keep(entry->icon);
    keep(entry->data);
    keep(entry->submenu);
  }
  return menu;
}

std::vector<std::string> Keepsakes::release() {
  std::vector<std::string> changes;
  for (const auto& [text, copy] : texts_) {
    if (copy != text) changes.push_back("A kept text has changed: " + copy);
  }
  for (const auto& [entry, copy] : entries_) {
    if (std::memcmp(entry, &copy, sizeof(met)) != 0)
      changes.emplace_back("A kept menu has changed");
  }
  texts_.clear();
  entries_.clear();
  return changes;
}

}  // namespace quorvane::standin
