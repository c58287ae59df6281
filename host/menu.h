// Menus are chains of `met` entries. The entries belong to this file; their texts are kept texts,
// so the host's "menu-destroy" leaves nothing to release.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/records/menu.h"
#include "core/text.h"

namespace quorvane {

// One numbering for all menus. Other items have `kNoId`, and are told apart by their data.
inline constexpr int kMenuCall = 1000;
inline constexpr int kMenuSendMessage = 1001;
inline constexpr int kMenuInvite = 1003;
inline constexpr int kMenuHangUp = 1004;
inline constexpr int kMenuPauseCall = 1005;
inline constexpr int kMenuAnswerCall = 1006;
inline constexpr int kMenuClearCall = 1007;
inline constexpr int kMenuProfile = 1008;
inline constexpr int kMenuBlock = 1009;
inline constexpr int kMenuUnblock = 1010;
inline constexpr int kMenuAuthorize = 1011;
inline constexpr int kMenuAccountPage = 1012;
inline constexpr int kMenuSendFile = 1013;
inline constexpr int kMenuPreferences = 1014;

// These two leave the entry's size 0, which the host accepts.
met* createMenuItem(std::string_view text, std::string_view data, hostCallback callback,
                    std::string_view icon = "", int flag = 0, int id = kNoId);
met* createMenuSeparator();

// A lasting copy of an entry that was filled in place.
met* createMenuEntry(const met& entry);

// Links the entries in this order and returns the first.
met* chainMenu(std::initializer_list<met*> entries);

// Frees a chain with its submenus. Stops at an entry that is not, or no longer, the plug-in's.
void destroyMenu(met* first);

// The result with which a callback answers "menu-open".
inline int menuResult(met* first) { return reinterpret_cast<int>(first); }

// Menus that the host may keep. They are never destroyed, so each is built once and reused.
class KeptMenus {
 public:
  template <typename Builder>
  met* get(std::string_view key, Builder build) {
    met*& menu = slot(key);
    if (!menu) menu = build();
    return menu;
  }

 private:
  met*& slot(std::string_view key);

  std::unordered_map<std::string, met*, TextHash, std::equal_to<>> menus_;
  int edition_ = 0;
};

// Kept menus are built anew from now on, because their texts have changed. The old ones stay valid.
void outdateKeptMenus();

}  // namespace quorvane
