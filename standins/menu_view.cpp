/*
 * Opens a menu, plays the user's choice and closes it again, calling the entries' callbacks as it
 * goes. The constructor replaces on-demand entries by the items their callbacks build, the members
 * work on that flat list, and the destructor lets the callbacks clean up. The caller's entries
 * must therefore outlive the view.
 */
#include "standins/menu_view.h"

#include <stdexcept>

#include "core/text.h"
#include "standins/desktop.h"

namespace quorvane::standin {

MenuView::MenuView(met* first) {
  for (met* entry = first; entry; entry = entry->next) {
    if (entry->type != MenuType::OnDemand) {
      items_.push_back(entry);
      continue;
    }
    // The callback's int result carries the address of the first built item; null simply adds
    // none.
    auto* built = reinterpret_cast<met*>(entry->callback(0, 0, "menu-open", entry, entry->data));
    opened_.push_back({entry, built});
    for (; built; built = built->next) items_.push_back(built);
  }
}

MenuView::~MenuView() {
  for (met* entry : items_) {
    if (entry->callback) entry->callback(0, 0, "menu-destroy", entry, entry->data);
  }
  // Comes last, since the loop above still reads the built items.
  for (const auto& [entry, built] : opened_) {
    entry->callback(0, 0, "menu-open-finish", built, entry->data);
  }
}

std::vector<std::string> MenuView::labels() const {
  std::vector<std::string> labels;
  for (const met* entry : items_) {
    labels.emplace_back(entry->type == MenuType::Separator ? "-" : entry->text);
    if (textOf(entry->icon) == "check") labels.back() += " *";
  }
  return labels;
}

void MenuView::choose(std::string_view text) const {
  met& chosen = item(text);
  chosen.callback(0, 0, "menu-select", &chosen, chosen.data);
  pump();
}

met& MenuView::item(std::string_view text) const {
  for (met* entry : items_) {
    if (textOf(entry->text) == text) return *entry;
  }
  throw std::runtime_error("The menu has no item " + std::string(text));
}

}  // namespace quorvane::standin
