#include "host/medium.h"

#include "core/debug_log.h"
#include "core/table.h"
#include "host/account.h"
#include "host/account_page.h"
#include "host/add_contact_page.h"
#include "host/contact_list.h"
#include "host/window_events.h"
#include "host/window_toolbar.h"
#include "skype/commands.h"
#include "skype/link.h"
#include "skype/lookups.h"

namespace quorvane {
namespace {

// Hands the event's data to a handler as the record it expects, unless there is none.
template <typename Record, auto Handler>
void withRecord(void* data) {
  if (data) Handler(*static_cast<Record*>(data));
}

void onConnect(void*) {
  connectToSkype();
  changeStatus("ONLINE");
}

void onConnectionRemove(void*) {
  changeStatus("OFFLINE");
  disconnectToSkype();
}

void onGlobalDisconnect(void*) {
  changeStatus("OFFLINE");
  updateAccountAfterGlobalChange("Offline");
}

void onGlobalReconnect(void*) {
  changeStatus("ONLINE");
  updateAccountAfterGlobalChange("Online");
}

void onContactRemove(const cle& entry) { onRemoveContact(textOf(entry.real_name)); }

struct Event {
  std::string_view name;
  void (*handle)(void* data);
  int result = 0;
};

constexpr Event kEvents[] = {
    {"medium_windowOpen", withRecord<mt, onWindowOpen>},
    {"medium_windowClose", withRecord<mt, onWindowClose>},
    {"medium_messageSend", withRecord<mt, onMessageSend>},
    {"message_toolbarAction", withRecord<mtr, onCallButton>},
    {"medium_toolbarAction", withRecord<mtr, onStandardButton>},
    {"accounts_connect", onConnect},
    {"accounts_disconnect", [](void*) { changeStatus("OFFLINE"); }},
    {"medium_connectionRemove", onConnectionRemove},
    {"medium_connectionGlobalDisconnect", onGlobalDisconnect},
    {"medium_connectionGlobalReconnect", onGlobalReconnect},
    {"enum_add", withRecord<cle, adoptStoredContact>},
    {"enum_finish", [](void*) { checkBuddyStatusOnStart(); }},
    {"medium_contactRemove", withRecord<cle, onContactRemove>},
    {"accounts_interfaceRequest", withRecord<accountPageRequest, showAccountPage>, 1},
    {"accounts_interfaceUpdate", [](void* data) { saveAccountPage(static_cast<aiet*>(data)); }, 1},
    {"medium_contactWizardShow", withRecord<contactWizardRecord, addContactShow>},
    {"medium_contactWizardFinishRequest", withRecord<contactWizardRecord, addContactShow>, 1},
};

}  // namespace

int mediumCallback(int, int, const char* event, void* data, const void*) {
  debugLog("mediumCallback: %s", event);
  const Event* known = findRow(kEvents, &Event::name, textOf(event));
  if (!known) return 0;
  known->handle(data);
  return known->result;
}

}  // namespace quorvane
