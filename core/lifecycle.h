// The order in which everything comes up and goes down: load, start, stop, unload.
#pragma once

namespace quorvane {

struct pluginInformation;

void pluginLoad(pluginInformation* pluginInfo);
void pluginStart();
void pluginStop();
void pluginUnload();

}  // namespace quorvane
