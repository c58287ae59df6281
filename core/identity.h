// Who the user is, as far as Skype has said.
#pragma once

#include "core/text.h"

namespace quorvane {

struct Identity {
  TextBuffer<52> ownLogin;
  TextBuffer<52> ownFullName;
  TextBuffer<128> ownMood;
  TextBuffer<20> ownStatus;   // "OFFLINE" until Skype reports one, then a word such as "away".
  TextBuffer<20> connStatus;  // Skype's own word, such as "CONNECTING".
  int protocolVersion = 0;
};

extern Identity identity;

// The placeholders that the account is added under, before Skype is found.
void resetIdentity();

}  // namespace quorvane
