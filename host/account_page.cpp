#include "host/account_page.h"

#include "core/debug_log.h"
#include "core/identity.h"
#include "core/localization.h"

namespace quorvane {
namespace {

constexpr const char* kAutoStartField = "StartSkypeAtStartup";

}  // namespace

void showAccountPage(const accountPageRequest& request) {
  debugLog("-->accounts_interfaceRequest");
  aiet autoStart{.id = request.id,
                 .name = kAutoStartField,
                 .type = "boolean",
                 .label = getTranslation("startSkypeAtStartupCM"),
                 .value = settings.skypeAutoStart ? "1" : "0"};
  aiet login{.id = request.id,
             .name = getTranslation("loginCM"),
             .type = "text-single-readonly",
             .label = "aaaaaa",
             .value = keepText(identity.ownLogin),
             .next = &autoStart};
  if (request.callback) request.callback(0, 0, "accounts_interfaceSet", &login, request.data);
}

void saveAccountPage(const aiet* firstField) {
  for (const aiet* field = firstField; field; field = field->next) {
    if (textOf(field->name) == kAutoStartField && field->value) {
      settings.skypeAutoStart = textOf(field->value) == "1";
    }
  }
  savePrefsToFile();
}

}  // namespace quorvane
