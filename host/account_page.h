// The account's page in the host's connection manager. The host draws it from a list of fields.
#pragma once

#include "core/records/account.h"

namespace quorvane {

void showAccountPage(const accountPageRequest& request);
void saveAccountPage(const aiet* firstField);

}  // namespace quorvane
