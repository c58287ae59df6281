// Asks the update server, through the host, whether there is a newer version.
#pragma once

namespace quorvane {

enum class UpdateCheck {
  AtStart,    // Speaks only when there is one.
  OnRequest,  // Also says when there is none.
};

void requestLatestVersion(UpdateCheck check);

}  // namespace quorvane
