#include "host/plugin_list.h"

#include "core/host.h"
#include "core/localization.h"
#include "host/call_menus.h"

namespace quorvane {

int pluginListId = kNoId;
int optionsListEntryId = kNoId;
int callsListEntryId = kNoId;

namespace {

met sectionMenu{.type = MenuType::OnDemand, .callback = menuCallbackSkypeCallSection};

ple branchEntry(int listId, std::string_view textKey, std::string_view tooltipKey) {
  return {.listId = listId,
          .placement = kPlacementBranch,
          .tooltip = getTranslation(tooltipKey),
          .text = getTranslation(textKey),
          .tag = kListTag,
          .menu = &sectionMenu};
}

}  // namespace

void addPluginList() {
  ple top = branchEntry(kNoId, "mySkypeList", "mySkypeListToolTip");
  top.flag2 = top.flag6 = 1;
  sendToHost("listAddEntry", top);
  pluginListId = top.listId;

  ple options = branchEntry(pluginListId, "skypeOptionsList", "skypeOptionsListToolTip");
  options.flag1 = 1;
  optionsListEntryId = sendToHost("listAddEntry", options);

  ple calls = branchEntry(pluginListId, "callsList", "callsListToolTip");
  calls.flag1 = calls.flag6 = 1;
  callsListEntryId = sendToHost("listAddEntry", calls);
}

// Here alone the host takes an entry's id from `listId`.
void removePluginList() {
  for (const int id : {optionsListEntryId, callsListEntryId, pluginListId}) {
    sendToHost("listClearEntry", ple{.listId = id});
    sendToHost("listRemoveEntry", ple{.listId = id});
  }
}

ple leafEntry(int parentId, const char* text) {
  return {.listId = pluginListId,
          .parentId = parentId,
          .flag3 = 1,
          .flag6 = 1,
          .tooltip = text,
          .text = text};
}

}  // namespace quorvane
