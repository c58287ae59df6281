// The lock file exists from "load" to "unload". Finding one at "load" means that the last run
// ended badly, and the user is asked to help find out why.
#pragma once

namespace quorvane {

void createLockFile();
void deleteLockFile();

}  // namespace quorvane
