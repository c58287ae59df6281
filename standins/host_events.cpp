// What the host does with each event that the plug-in sends.
#include <algorithm>
#include <type_traits>

#include "core/table.h"
#include "core/text.h"
#include "standins/host.h"

namespace quorvane::standin {

// Applies events to the host's recorded state. Host::serve looks up the event's row by name,
// checks the record's size and calls the row's function with a short-lived Events, which holds
// nothing but a reference; whatever must last is stored in Host. A handler's result goes back to
// the plug-in, and a void handler answers 0.
class Host::Events {
 public:
  explicit Events(Host& served) : host(served) {}

  struct Row {
    std::string_view name;
    int size;
    int (*serve)(Events& events, void* record);
  };
  static const Row* find(std::string_view name);

 private:
  // A row for a handler, which names the record and thereby its size.
  template <auto Handler>
  static constexpr Row on(std::string_view name) {
    // The outer lambda is called at once with Handler, only to have the compiler deduce Record and
    // Result from its signature. The inner lambda captures nothing, as it must to become a plain
    // function pointer; Handler reaches it as a template argument.
    return [name]<typename Result, typename Record>(Result (Events::*)(Record&)) {
      return Row{name, sizeof(Record), [](Events& events, void* record) {
                   if constexpr (std::is_void_v<Result>) {
                     (events.*Handler)(*static_cast<Record*>(record));
                     return 0;
                   } else {
                     return (events.*Handler)(*static_cast<Record*>(record));
                   }
                 }};
    }(Handler);
  }

  template <typename Record>
  static constexpr Row accept(std::string_view name) {
    return {name, sizeof(Record), [](Events&, void*) { return 0; }};
  }

  // Hands the pointer back unchanged, so it can wrap a value in passing. The text is watched until
  // freeLibrary.
  const char* keep(const char* text) { return host.keepsakes.keep(text); }

  // Notes the fault and carries on; the handler is not cut short.
  void require(bool condition, const char* fault) {
    if (!condition) host.faults.emplace_back(fault);
  }

  void enumerateApi(const pee& request) {
    apiEntry entry{.text = "100% stand-in"};
    request.callback(0, 0, "enum_add", &entry, keep(request.data));
  }

  void addMedium(const mediumEntry& entry) { host.medium = {entry.callback}; }

  void setAccount(const Account& account) {
    host.account = std::string(account.accountName) + " " + account.status + " " +
                   std::to_string(account.connected);
  }

  void setConnection(const con& connection) {
    host.connection = std::string(connection.login) + " " + connection.status;
    host.accountMenu = host.keepsakes.keep(connection.menu);
  }

  void removeConnection(const con&) { host.connection.clear(); }

  int registerStatus(const esrt& status) {
    keep(status.status);
    keep(status.desc);
    // The id is both key and result, and unregistering must bring it back as statusId. The counter
    // is shared with windows, contacts, entries and buttons; it starts at 100, so the first id
    // handed out is 101.
    host.statuses[++host.lastId_] = status;
    return host.lastId_;
  }

  void unregisterStatus(const esrt& status) {
    require(host.statuses.erase(status.statusId) == 1, "An unknown status was unregistered");
  }

  // A duplicate is noted, then overwrites the first contact and still gets a new id. The group is
  // read from the record here alone; updateContact carries the stored one over.
  int addContact(const cle& entry) {
    const bool isNew = host.contacts.try_emplace(entry.uri).second;
    require(isNew, "A contact was added twice");
    if (entry.group) host.contacts[entry.uri].group = entry.group->group;
    updateContact(entry);
    return ++host.lastId_;
  }

  void updateContact(const cle& entry) {
    const auto found = host.contacts.find(entry.uri);
    if (found == host.contacts.end()) return;
    found->second = {.name = std::string(textOf(entry.name)),
                     .status = std::string(textOf(entry.status)),
                     .group = found->second.group,
                     .statusCode = entry.statusCode,
                     .blocked = entry.blocked != 0,
                     .menu = host.keepsakes.keep(entry.menu),
                     .callback = {entry.callback, keep(entry.data)}};
  }

  void removeContact(const cle& entry) { host.contacts.erase(entry.real_name); }

  // Calls back once per stored contact and then once with "enum_finish" and no record, even when
  // there are no contacts.
  void enumerateContacts(const cet& request) {
    for (const auto& [login, name] : host.storedContacts) {
      cle entry{.connection = 9, .name = name, .real_name = login.c_str(), .uri = login.c_str()};
      request.callback(0, 0, "enum_add", &entry, nullptr);
    }
    request.callback(0, 0, "enum_finish", nullptr, nullptr);
  }

  // The id of a new list comes back in the record, and differs from the result.
  int addEntry(ple& entry) {
    // With 101 as the next id, an entry whose listId is kNoId finds 101 in that field and gets 0
    // as the result; one with a listId gets 101 as the result. The stored copy is taken before the
    // field is filled, so look to the map's key for the id.
    const int id = ++host.lastId_;
    host.keepsakes.keep(entry.menu);
    keep(entry.data);
    keep(entry.tooltip);
    require((entry.flag7 == 1) == (entry.callback != nullptr), "An entry that nobody draws");
    host.entries[id] = {entry, entry.text, entry.tooltip};
    if (entry.listId != kNoId) return id;
    entry.listId = id;
    return 0;
  }

  void updateText(const ple& entry) {
    if (host.entries.contains(entry.entryId)) host.entries[entry.entryId].text = entry.text;
  }

  void updateTooltip(const ple& entry) {
    if (host.entries.contains(entry.entryId)) host.entries[entry.entryId].tooltip = entry.text;
  }

  // entryId wins where both are set, and kNoId comes out only if both are unset.
  static int idOf(const ple& entry) {
    return entry.entryId != kNoId ? entry.entryId : entry.listId;
  }

  void clearEntry(const ple& entry) {
    // Without this, kNoId would match every entry whose parentId is kNoId.
    if (idOf(entry) == kNoId) return;
    // The ids are collected first because removing a child erases from the map being walked.
    // removeEntry clears each child in turn, so the whole subtree goes, deepest entries first.
    std::vector<int> children;
    for (const auto& [id, child] : host.entries) {
      if (child.record.parentId == idOf(entry)) children.push_back(id);
    }
    for (const int id : children) removeEntry({.entryId = id});
  }

  void removeEntry(const ple& entry) {
    clearEntry(entry);
    host.entries.erase(idOf(entry));
  }

  void setOptions(const mt& record) {
    if (!record.options) return;
    require(record.options->size == 100 && record.optionsSize == 100, "Options of a wrong size");
    keep(record.options->localName);
    host.windows[record.window].options = *record.options;
  }

  // Title and options are in place before host.openWindow tells the plug-in. A window that is
  // already open gets them too, but no second announcement.
  void openWindow(const mt& record) {
    host.windows[record.window].title = textOf(record.displayName);
    setOptions(record);
    host.openWindow(record.window);
  }

  void receiveLine(const mt& record) {
    if (textOf(record.window) == "Console") {
      // serve has just appended this event's name; take it out again.
      host.events.pop_back();
      host.console.emplace_back(record.text);
    } else if (textOf(record.type) == kNoticeLine) {
      setOptions(record);
      host.windows[record.window].lines.push_back(std::string("* ") + keep(record.text));
    } else {
      // A wrong type is noted, yet the line is still filed. It goes under location, or under
      // window where location is null.
      require(textOf(record.type) == kIncomingLine, "A line of an unknown type");
      host.windows[keep(record.location ? record.location : record.window)].lines.push_back(
          std::string(keep(record.displayName)) + ": " + keep(record.text));
    }
  }

  void morph(const mpt& change) {
    // The old window's lines, nicks and buttons go with it; nothing but its name passes to the new
    // one.
    host.windows.erase(change.from->window);
    host.windows[change.to->window].morphedFrom = change.from->window;
  }

  void addNick(const nct& list) {
    if (!host.windows[list.chat].isOpen) return;
    host.windows[list.chat].nicks[keep(list.member->name)] = {list.member->callback,
                                                              keep(list.member->data)};
  }

  void removeNick(const nct& list) { host.windows[list.chat].nicks.erase(list.member->name); }

  void setState(const mst& state) {
    if (textOf(state.state) == "topic") host.windows[state.chat].topic = state.value;
  }

  int addButton(const mtr& button) {
    keep(button.data);
    // Must be the id that Host::openWindow announced for this window.
    require(button.windowId == host.windows[button.window].id, "A button for another window");
    host.windows[button.window].buttons.emplace_back(button.button);
    return ++host.lastId_;
  }

  void addWindowMenu(const mmt& menu) {
    require(menu.windowId == host.windows[menu.window].id, "A menu for another window");
    host.windows[menu.window].actions = host.keepsakes.keep(menu.menu);
  }

  void showAlert(const tooltip& alert) {
    host.alerts.push_back({alert.type, keep(alert.text), {alert.callback, keep(alert.data)}});
  }

  void addDialog(const det& record) {
    require(IsWindow(record.dialog), "A dialog was added that is no window");
    host.dialogs.push_back(record.dialog);
  }

  void removeDialog(const det& record) {
    // erase returns how many were removed, so a dialog that was added twice is a fault as well.
    require(std::erase(host.dialogs, record.dialog) == 1, "An unknown dialog was removed");
  }

  void openPrefs(const ppt& request) { host.openedPages.emplace_back(request.section); }

  void openBrowser(const blt& request) { host.openedPages.emplace_back(request.url); }

  void requestFile(const hrt& request) {
    host.webRequests.push_back({keep(request.url), {request.callback, keep(request.data)}});
  }

  void generateTree(xtt& request) {
    // The host owns the tree behind root until "xmlFreeTree" or the next tree; load checks that
    // none is left.
    host.xmlTree_ = std::make_unique<XmlTree>(request.path);
    request.root = host.xmlTree_->root();
  }

  void freeTree(const xtt&) { host.xmlTree_.reset(); }

  Host& host;
};

const Host::Events::Row* Host::Events::find(std::string_view name) {
  // The record type of each handler sets the size in its row. Apart from "versionRequest", an
  // event needs a row here, or serve notes it as unknown.
  static constexpr Row kRows[] = {
      on<&Events::receiveLine>("messageReceive"),
      accept<pluginInformation>("pluginInformationUpdate"),
      on<&Events::enumerateApi>("pluginExternalEnumerateAPI"),
      on<&Events::addMedium>("mediumAdd"),
      accept<mediumEntry>("mediumRemove"),
      on<&Events::setAccount>("accountsAdd"),
      on<&Events::setAccount>("accountsUpdate"),
      on<&Events::setConnection>("connectionAdd"),
      on<&Events::setConnection>("connectionUpdate"),
      on<&Events::removeConnection>("connectionRemove"),
      on<&Events::registerStatus>("eventsStatusRegister"),
      on<&Events::unregisterStatus>("eventsStatusUnregister"),
      on<&Events::addContact>("contactlistAdd"),
      on<&Events::updateContact>("contactlistUpdate"),
      on<&Events::removeContact>("contactlistRemove"),
      on<&Events::enumerateContacts>("contactlistEnumerate"),
      on<&Events::addEntry>("listAddEntry"),
      on<&Events::updateText>("listUpdateText"),
      on<&Events::updateTooltip>("listUpdateTooltip"),
      accept<ple>("listRedrawEntry"),
      on<&Events::removeEntry>("listRemoveEntry"),
      on<&Events::clearEntry>("listClearEntry"),
      on<&Events::openWindow>("messageOpen"),
      on<&Events::setOptions>("messageUpdate"),
      on<&Events::morph>("messageMorph"),
      on<&Events::addNick>("messageNicklistAdd"),
      on<&Events::removeNick>("messageNicklistRemove"),
      on<&Events::setState>("messageStateSet"),
      on<&Events::addButton>("messageToolbarRegister"),
      on<&Events::addWindowMenu>("messageMenuAdd"),
      on<&Events::showAlert>("systraySetAlert"),
      on<&Events::addDialog>("dialogAdd"),
      on<&Events::removeDialog>("dialogRemove"),
      accept<ppt>("prefsInitialize"),
      on<&Events::openPrefs>("prefsOpen"),
      on<&Events::openBrowser>("browserOpen"),
      on<&Events::requestFile>("httpFileRequest"),
      on<&Events::generateTree>("xmlGenerateTree"),
      on<&Events::freeTree>("xmlFreeTree"),
  };
  return findRow(kRows, &Row::name, name);
}

int Host::serve(std::string_view event, void* record) {
  // Recorded before the checks below, so faulty events appear too; receiveLine relies on this
  // being the last one.
  events.emplace_back(event);
  // The address of the text travels in the int result, which needs pointers no wider than int.
  // This comes before the record check, so no record is required.
  if (event == "versionRequest") return reinterpret_cast<int>("3.1 (stand-in)");

  const Events::Row* row = Events::find(event);
  // The leading int32 of a record states its size. The null test has to come before that read, and
  // a record of another size must not be read as the handler's type.
  if (!row || !record || *static_cast<int32_t*>(record) != row->size) {
    faults.push_back(std::string(event) + " is unknown, or its record has a wrong size");
    return 0;
  }
  Events handlers(*this);
  return row->serve(handlers, record);
}

}  // namespace quorvane::standin
