/*
 * Holds the one shared identity; a reset leaves ownMood and protocolVersion as they were.
 */
#include "core/identity.h"

#include "core/records/callback.h"

namespace quorvane {

Identity identity;

void resetIdentity() {
  identity.connStatus = "OFFLINE";
  identity.ownStatus = "OFFLINE";
  identity.ownLogin = kPluginName;
  identity.ownFullName = kPluginName;
}

}  // namespace quorvane
