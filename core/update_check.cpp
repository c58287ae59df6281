/*
 * Fetches the latest version number through the host and compares it with the plug-in's own.
 * requestLatestVersion only sends the request; the outcome arrives in httpCallback, which parses
 * the answer and decides whether to show a box. The kind of check travels with the request as the
 * text "true" or "false".
 */
#include "core/update_check.h"

#include <array>
#include <charconv>
#include <optional>

#include "core/config.h"
#include "core/debug_log.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/message_box.h"
#include "core/records/services.h"

namespace quorvane {
namespace {

using Version = std::array<int, 4>;

// 1.2.3.4, followed by anything.
std::optional<Version> parseVersion(std::string_view text) {
  Version version{};
  const char* position = text.data();
  const char* const end = position + text.size();
  for (int& number : version) {
    if (&number != &version.front() && (position == end || *position++ != '.')) return std::nullopt;
    const auto [next, error] = std::from_chars(position, end, number);
    if (error != std::errc()) return std::nullopt;
    position = next;
  }
  return version;
}

std::optional<Version> readAnswer(const webAnswer* answer) {
  if (!answer || !answer->text || answer->size <= 0) return std::nullopt;
  const std::string_view text(answer->text, static_cast<size_t>(answer->size));
  debugLog("-->%s<-- : size = %d", text, answer->size);
  return parseVersion(trim(text));
}

const char* describe(const Version& latest, const Version& own) {
  if (latest.front() > own.front()) return "a New version";
  if (latest > own) return "New version";
  return latest < own ? "Old version" : "Same version";
}

int showUpdateBox(std::string_view key, UINT buttons) {
  return showMessageBox(hostWindow(), getTranslation(key), getTranslation("updateTitle"), buttons);
}

int httpCallback(int, int, const char*, void* data, const void* userData) {
  debugLog("httpCallback");
  const auto latest = readAnswer(static_cast<const webAnswer*>(data));
  if (!latest) {
    debugLog("host unreachable");
    return 0;
  }

  const Version own = parseVersion(versionText).value_or(Version{});
  debugLog(describe(*latest, own));
  debugLog("(char*)userData) = %s", userData);
  if (*latest > own) {
    if (showUpdateBox("newVersionAvailable", MB_YESNO) == IDYES) openInBrowser(kDownloadPageUrl);
  } else if (textOf(userData) == "true") {
    showUpdateBox("noNewVersion", MB_OK);
  }
  return 0;
}

}  // namespace

void requestLatestVersion(UpdateCheck check) {
  // The callback data is a string literal, so its address stays valid after this function returns.
  sendToHost("httpFileRequest", hrt{.url = kVersionFileUrl,
                                    .callback = httpCallback,
                                    .data = check == UpdateCheck::OnRequest ? "true" : "false"});
}

}  // namespace quorvane
