#include "host/contact_list.h"

#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "host/contact_menu.h"
#include "host/message_windows.h"
#include "model/names.h"
#include "model/registries.h"
#include "skype/commands.h"

namespace quorvane {
namespace {

void onDefaultAction(std::string_view login) {
  const QuorvaneContact* contact = contactMap[login];
  const bool isTelephone = contact && textOf(contact->getStatus()) == "Skypeout";
  if (isTelephone || settings.onDoubleClick == DoubleClick::Call) {
    appeler(login);
  } else {
    startConversation(login);
  }
}

void onDisplayNameChange(const cle& renamed) {
  if (!renamed.uri) return;
  updateContactEntry({.name = renamed.name,
                      .real_name = renamed.real_name,
                      .status = renamed.status,
                      .uri = keepText(renamed.uri),
                      .statusCode = renamed.statusCode,
                      .blocked = renamed.blocked});
}

bool answerTooltipRequest(const tooltipRequest& request) {
  if (!request.entry || !request.callback) return false;
  const QuorvaneContact* contact = contactMap[textOf(request.entry->uri)];
  if (!contact) return false;

  const std::string moodText = contact->getMoodText();
  tooltipItem mood{
      .kind = "text", .label = getTranslation("moodMessageToolTip"), .value = moodText.c_str()};
  tooltipItem status{.kind = "text",
                     .label = getTranslation("statusToolTip"),
                     .value = contact->getStatus(),
                     .next = &mood};
  tooltipItem separator{.kind = "separator", .next = &status};
  tooltipItem title{.kind = kPluginName, .next = &separator};
  request.callback(0, 0, "tooltip_set", &title, request.data);
  return true;
}

int contactlist_callback(int, int, const char* event, void* data, const void* login) {
  debugLog("contactlist_callback:%s", event);
  const std::string_view name = textOf(event);
  if (name == "contact_defaultAction" && login) onDefaultAction(textOf(login));
  if (name == "contact_displayNameChange" && data) onDisplayNameChange(*static_cast<cle*>(data));
  if (name == "contact_tooltipRequest" && data) {
    return answerTooltipRequest(*static_cast<tooltipRequest*>(data));
  }
  return 0;
}

// The entry gets its name, its status and its callback with the contact's first update.
int addToContactList(QuorvaneContact& contact) {
  const char* login = contact.getLogin();
  get group{.group = isPhoneNumber(login) ? "SkypeOut" : "Skype"};
  cle entry{.name = login,
            .real_name = login,
            .status = "Offline",
            .uri = login,
            .group = &group,
            .menu = getMenuContact(login)};
  contact.setInList(true);
  return sendToHost("contactlistAdd", entry);
}

}  // namespace

QuorvaneContact& listContact(std::string_view login) {
  QuorvaneContact* known = contactMap[login];
  if (known && known->getInList()) return *known;

  QuorvaneContact& contact = known ? *known : contactMap.add(login, login, login);
  contact.setContactListID(addToContactList(contact));
  if (known) contact.updateCet();
  return contact;
}

void adoptStoredContact(cle& entry) {
  const std::string_view login = textOf(entry.uri);
  if (login.empty()) return;
  debugLog("enum_add '%s'", login);
  if (contactMap[login]) return;

  debugLog("login %s", login);
  if (entry.name) debugLog("\tname %s", entry.name);
  if (entry.real_name) debugLog("\treal_name %s", entry.real_name);
  const std::string_view name = textOf(entry.name);
  contactMap.add(login, login, name.empty() ? login : name).setInList(true);

  entry.connection = 0;
  entry.status = "Offline";
  entry.statusCode = kStatusCodeOffline;
  entry.menu = getMenuContact(login);
  debugLog("AVANT UPDATE");
  sendToHost("contactlistAdd", entry);
  debugLog("APRES UPDATE");
}

void updateContactEntry(cle entry) {
  entry.menu = getMenuContact(entry.uri);
  entry.callback = contactlist_callback;
  entry.data = entry.uri;
  sendToHost("contactlistUpdate", entry);
}

}  // namespace quorvane
