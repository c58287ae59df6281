#include "host/menu.h"

#include <memory>

#include "core/debug_log.h"

namespace quorvane {
namespace {

std::unordered_map<const met*, std::unique_ptr<met>> ownedEntries;
int currentEdition = 0;

}  // namespace

met* createMenuItem(std::string_view text, std::string_view data, hostCallback callback,
                    std::string_view icon, int flag, int id) {
  debugLog("createMenuItem: %s", text);
  return createMenuEntry({.size = 0,
                          .id = id,
                          .flag = flag,
                          .icon = keepText(icon),
                          .text = keepText(text),
                          .data = keepText(data),
                          .callback = callback});
}

met* createMenuSeparator() {
  debugLog("createMenuSeparator");
  return createMenuEntry({.size = 0, .id = kNoId, .type = MenuType::Separator});
}

met* createMenuEntry(const met& entry) {
  auto copy = std::make_unique<met>(entry);
  met* address = copy.get();
  ownedEntries.emplace(address, std::move(copy));
  return address;
}

met* chainMenu(std::initializer_list<met*> entries) {
  met* first = nullptr;
  met** link = &first;
  for (met* entry : entries) {
    *link = entry;
    link = &entry->next;
  }
  return first;
}

void destroyMenu(met* first) {
  debugLog("destroyMenu");
  for (met* next = first; const auto entry = ownedEntries.extract(next);) {
    next = entry.mapped()->next;
    destroyMenu(entry.mapped()->submenu);
  }
}

met*& KeptMenus::slot(std::string_view key) {
  if (edition_ != currentEdition) menus_.clear();
  edition_ = currentEdition;

  auto found = menus_.find(key);
  if (found == menus_.end()) found = menus_.emplace(key, nullptr).first;
  return found->second;
}

void outdateKeptMenus() { ++currentEdition; }

}  // namespace quorvane
