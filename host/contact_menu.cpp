#include "host/contact_menu.h"

#include "core/debug_log.h"
#include "core/localization.h"
#include "host/call_menus.h"
#include "host/invite_dialog.h"
#include "host/menu.h"
#include "host/message_windows.h"
#include "host/profile_dialog.h"
#include "model/names.h"
#include "model/registries.h"
#include "skype/commands.h"
#include "skype/lookups.h"

namespace quorvane {
namespace {

// A contact's menu comes in three forms, which differ in their last item.
struct MenuForm {
  std::string_view lastKey;
  int lastId;
  KeptMenus menus = {};
};

MenuForm unauthorizedForm{"authorizeMenu", kMenuAuthorize};
MenuForm blockedForm{"unBlockMenu", kMenuUnblock};
MenuForm ordinaryForm{"blockMenu", kMenuBlock};
KeptMenus actionsMenus;

void callPartners(std::string_view name) {
  if (!isChatName(name)) {
    appeler(name);
  } else if (const QuorvaneChat* chat = chatMap[name]) {
    appeler(chat->getPartnerInLine());
  }
}

void onSelect(int id, std::string_view name) {
  switch (id) {
    case kMenuCall:
      return callPartners(name);
    case kMenuSendMessage:
      return startConversation(name);
    case kMenuInvite:
      return openInviteDialog(name);
    case kMenuProfile:
      debugLog("MENU_PROFIL");
      return openProfileDialog(name);
    case kMenuBlock:
      debugLog("MENU_BLOCK");
      return setBlockContact(name, true);
    case kMenuUnblock:
      debugLog("MENU_UNBLOCK");
      return setBlockContact(name, false);
    case kMenuAuthorize:
      return setAuthorize(name, true);
    case kMenuSendFile:
      return onSendFileClick(name);
    default:
      return;
  }
}

int menuCallbackContact(int, int, const char* event, void* entry, const void* name) {
  if (textOf(event) == "menu-select" && entry && name) {
    onSelect(static_cast<met*>(entry)->id, textOf(name));
  }
  return 0;
}

met* item(std::string_view key, std::string_view name, std::string_view icon, int id) {
  return createMenuItem(getTranslation(key), name, menuCallbackContact, icon, 0, id);
}

met* sizedItem(std::string_view key, std::string_view name, const char* icon, int id) {
  return createMenuEntry({.id = id,
                          .icon = icon,
                          .text = getTranslation(key),
                          .data = keepText(name),
                          .callback = menuCallbackContact});
}

MenuForm& formFor(std::string_view login) {
  if (!isContactAuthorized(login)) return unauthorizedForm;
  return isContactBlocked(login) ? blockedForm : ordinaryForm;
}

}  // namespace

met* getMenuContact(std::string_view login) {
  debugLog("getMenuContact");
  MenuForm& form = formFor(login);
  met* menu = form.menus.get(login, [&] {
    return chainMenu({
        item("sendMessageMenu", login, "aim-sendmessage", kMenuSendMessage),
        sizedItem("sendFileMenu", login, "aim-sendfile", kMenuSendFile),
        sizedItem("callMenu", login, "aim-sendaudio", kMenuCall),
        createMenuSeparator(),
        sizedItem("viewProfilMenu", login, "aim-viewprofile", kMenuProfile),
        item(form.lastKey, login, "", form.lastId),
    });
  });
  debugLog("//getMenuContact");
  return menu;
}

met* getMenuActions(std::string_view windowName) {
  return actionsMenus.get(windowName, [&] {
    return chainMenu({
        item("callContactItem", windowName, "aim-sendaudio", kMenuCall),
        createMenuEntry(getMenuCall(kNoCallId)),
        item("inviteContactItem", windowName, "aim-invite", kMenuInvite),
        item("sendFileContactItem", windowName, "aim-sendfile", kMenuSendFile),
    });
  });
}

}  // namespace quorvane
