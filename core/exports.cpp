// All that the library shows to the outside; see also exports.def.
#include <cstring>

#include "core/lifecycle.h"
#include "core/module.h"
#include "core/records/plugin.h"
#include "host/prefs_page.h"

namespace quorvane {
namespace {

struct Event {
  const char* name;
  void (*handle)(void* data);
};

// The name decides what `data` points to, so each cast must match the record that Trillian sends
// with that event.
constexpr Event kEvents[] = {
    {"start", [](void*) { pluginStart(); }},
    {"stop", [](void*) { pluginStop(); }},
    {"load", [](void* data) { pluginLoad(static_cast<pluginInformation*>(data)); }},
    {"unload", [](void*) { pluginUnload(); }},
    {"prefsShow", [](void* data) { prefsShow(static_cast<prefsPageRecord*>(data)); }},
    {"prefsAction", [](void* data) { prefsAction(static_cast<prefsPageRecord*>(data)); }},
};

}  // namespace
}  // namespace quorvane

extern "C" int __cdecl plugin_main(const char* event, void* data) {
  for (const auto& [name, handle] : quorvane::kEvents) {
    // The case of the name is ignored. A null or unlisted name runs nothing, and the host still
    // gets 0.
    if (event && _stricmp(event, name) == 0) handle(data);
  }
  return 0;
}

extern "C" int __cdecl plugin_version() { return 1; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, void*) {
  // Stored before any event can arrive, since loadPng and showMessageBox need the handle.
  quorvane::instanceHandle = instance;
  return TRUE;
}
