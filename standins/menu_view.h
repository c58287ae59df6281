#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/menu.h"

namespace quorvane::standin {

// A menu as the user sees it while it is open: on-demand entries have given way to their items.
class MenuView {
 public:
  explicit MenuView(met* first);
  ~MenuView();
  MenuView(const MenuView&) = delete;
  MenuView& operator=(const MenuView&) = delete;

  // A separator reads "-", and an item with the icon "check" ends in " *".
  std::vector<std::string> labels() const;

  // Both throw if there is no such item.
  MenuView submenu(std::string_view text) const { return MenuView(item(text).submenu); }
  void choose(std::string_view text) const;

  const std::vector<met*>& items() const { return items_; }

 private:
  met& item(std::string_view text) const;

  struct Opened {
    met* entry;
    met* built;
  };

  std::vector<met*> items_;
  std::vector<Opened> opened_;
};

}  // namespace quorvane::standin
