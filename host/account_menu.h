#pragma once

#include "core/records/menu.h"

namespace quorvane {

// The menu of the Skype connection. The host may keep it.
met* getMenuAccount();

}  // namespace quorvane
