// The toolbar of a message window: the plug-in's two call buttons and the host's standard ones.
#pragma once

#include "core/records/message.h"

namespace quorvane {

class QuorvaneContact;

void addCallButtons(const mt& window, QuorvaneContact& partner);

void onCallButton(const mtr& press);
void onStandardButton(const mtr& press);

}  // namespace quorvane
