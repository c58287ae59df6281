// The plug-in's own list in the host's contact-list window: a top entry with two sections.
#pragma once

#include "core/records/list.h"

namespace quorvane {

inline constexpr const char* kListTag = "Skype";

// `kNoId` until "start".
extern int pluginListId;
extern int optionsListEntryId;
extern int callsListEntryId;

void addPluginList();
void removePluginList();

// A line of text below another entry of the list.
ple leafEntry(int parentId, const char* text);

}  // namespace quorvane
