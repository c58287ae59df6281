#include <random>

#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

// Real notifications, to be mangled.
constexpr const char* kNotifications[] = {
    "USER bob ONLINESTATUS AWAY",
    "USER bob FULLNAME Bob Marsh",
    "USER carol BUDDYSTATUS 3",
    "USER bob BUDDYSTATUS 2",
    "USER carol BUDDYSTATUS 1",
    "USER +123 HANDLE +123",
    "USER bob ISBLOCKED TRUE",
    "USER bob BIRTHDAY 19840229",
    "USER bob LANGUAGE fr French",
    "USER me FULLNAME My Self",
    "USER bob MOOD_TEXT On a train",
    "USERS alice, bob, +123",
    "CHAT #a/$b;1 MEMBERS me bob alice",
    "CHAT #a/$b;1 STATUS MULTI_SUBSCRIBED",
    "CHAT #a/$b;1 TOPIC Lunch",
    "CHATMESSAGE 7 STATUS RECEIVED",
    "CHATMESSAGE 7 CHATNAME #a/$b;1",
    "CHATMESSAGE 7 FROM_HANDLE bob",
    "MESSAGE 7 PARTNER_DISPNAME Bob",
    "CHATMESSAGE 7 TYPE SAID",
    "CHATMESSAGE 8 TYPE LEFT",
    "CHATMESSAGE 7 BODY Lunch?",
    "CHATMESSAGES 7, 8",
    "CALLS 3, 4",
    "CALL 3 STATUS RINGING",
    "CALL 3 STATUS FINISHED",
    "CALL 3 PARTNER_HANDLE bob",
    "CALL 3 TYPE INCOMING_P2P",
    "CALL 3 DURATION 3725",
    "PROTOCOL 5",
    "USERSTATUS DND",
    "PRIVILEGE SKYPEOUT TRUE",
    "PROFILE PSTN_BALANCE 1250",
    "PROFILE MOOD_TEXT Out",
    "ERROR 68 Access denied",
    "ERROR 70 Not allowed",
    "CONNSTATUS PAUSING",
};

constexpr const char* kLogins[] = {"CURRENTUSERHANDLE me", "CURRENTUSERHANDLE twin"};

constexpr const char* kHostTexts[] = {
    nullptr,
    "",
    " ",
    "bob",
    "#a/$b;1",
    "+123",
    "3",
    "-1",
    "%s%n",
    "<b",
    "toolbar-Answer",
    "toolbar-Hang-up",
    "toolbar-block",
    "close_group",
    "open_status",
    "StartSkypeAtStartup",
};

class Abuse : public LoggedIn {
 protected:
  size_t below(size_t limit) { return random() % limit; }

  template <typename Items>
  auto anyOf(const Items& items) {
    return items[below(std::size(items))];
  }

  const char* anyText() { return below(10) == 0 ? overlong.c_str() : anyOf(kHostTexts); }

  // A cut or a splice of real ones, or one with a character or a word where it does not belong.
  std::string mangled(std::string text) {
    for (size_t edits = below(4); edits > 0; --edits) {
      const size_t at = below(text.size() + 1);
      switch (below(7)) {
        case 0:
          text.resize(at);
          break;
        case 1:
          text.erase(at, below(6));
          break;
        case 2:
          text.insert(at, 1, static_cast<char>(below(256)));
          break;
        case 3:
          text.insert(at, anyOf(std::array{" ", ",", "\n", "%s", "99999999999"}));
          break;
        case 4:
          text.insert(at, below(1200), 'w');
          break;
        case 5:
          text.replace(at, std::string::npos, anyOf(kNotifications));
          break;
        default:
          std::ranges::replace(text, anyOf(std::array{'3', '7', '8'}),
                               static_cast<char>('0' + below(10)));
      }
    }
    return text;
  }

  // Rare enough for messages and calls to be completed in between.
  bool perhapsChangeAccount() {
    if (below(500) == 0) skype.notify(mangled(anyOf(kLogins)));
    return false;
  }

  template <typename Record>
  void raise(const Callback& callback, std::initializer_list<const char*> events, Record record) {
    if (!callback.function) return;
    const char* event = below(20) == 0 ? anyText() : anyOf(std::vector(events));
    callback.function(0, 0, event, below(10) == 0 ? nullptr : &record, anyText());
    pump();
  }

  void abuseMedium() {
    for (auto& [name, window] : host.windows) window.id = 0;  // As in the records below.
    raise(host.medium, {"medium_windowOpen", "medium_windowClose", "medium_messageSend"},
          mt{.medium = anyText(), .window = anyText(), .type = anyText(), .text = anyText()});
    raise(host.medium, {"message_toolbarAction", "medium_toolbarAction"},
          mtr{.window = anyText(), .button = anyText()});
    raise(host.medium, {"enum_add", "enum_finish", "medium_contactRemove"},
          cle{.name = anyText(), .real_name = anyText(), .uri = anyText()});
    raise(host.medium, {"accounts_interfaceRequest"}, accountPageRequest{});
    raise(host.medium, {"accounts_interfaceUpdate"}, aiet{.name = anyText(), .value = anyText()});
    raise(host.medium, {"medium_contactWizardShow"}, contactWizardRecord{.show = 1});
  }

  void abuseCallbacks() {
    cle entry{.name = anyText(), .status = anyText(), .uri = anyText()};
    raise(contact, {"contact_defaultAction", "contact_displayNameChange"}, entry);
    raise(contact, {"contact_tooltipRequest"},
          tooltipRequest{.entry = below(2) ? &entry : nullptr, .callback = alert.function});
    raise(call.callback(), {"list_draw"}, listDrawData{.width = static_cast<int>(below(60))});
    raise(call.callback(), {"list_mouseMove", "list_leftButtonDown"},
          listPointData{static_cast<int>(below(60)), 10});
    raise(alert, {"alert_linkClick"}, 0);
    raise(host.windows["#nicks"].nicks["bob"], {"nicklist_defaultAction"}, 0);
    raise({host.statuses.begin()->second.callback}, {"events_statusChange"},
          statusChangeData{.text = anyText(), .status = anyText()});
    raise({anyOf(menuCallbacks)}, {"menu-open", "menu-select", "menu-open-finish", "menu-destroy"},
          met{.id = 1000 + static_cast<int>(below(15))});
  }

  void collectCallbacks() {
    skype.ring("bob");
    skype.addChat("#nicks", "me bob alice");
    skype.notify("CHAT #nicks TOPIC ");
    contact = host.contacts["bob"].callback;
    alert = host.alerts.at(0).link;
    call = host.entries[host.entriesBelow("Calls").at(0)];
    menuCallbacks = {host.accountMenu->callback, host.contacts["bob"].menu->callback,
                     call.record.menu->callback, host.entries.begin()->second.record.menu->callback,
                     MenuView(host.accountMenu).submenu("Set status").items().at(0)->callback};
  }

  std::mt19937 random{20261226U + static_cast<unsigned>(GetParam())};
  const std::string overlong = std::string(5000, 'o');
  Callback contact;
  Callback alert;
  ListEntry call;
  std::vector<hostCallback> menuCallbacks;
};
UNDER_BOTH_TIMINGS(Abuse);

TEST_P(Abuse, MangledTrafficAndBrokenRecordsLeaveThePluginWorking) {
  collectCallbacks();
  skype.intercept = [&](const std::string&) { return perhapsChangeAccount(); };
  host.intercept = [&](std::string_view, void*) { return perhapsChangeAccount(); };
  for (int round = 0; round < 1000; ++round) {
    for (int i = 0; i < 200; ++i) skype.notify(mangled(anyOf(kNotifications)));
    abuseMedium();
    abuseCallbacks();
    host.events.clear();
    host.console.clear();
    skype.commands.clear();
  }

  skype.intercept = nullptr;
  host.intercept = nullptr;
  skype.addFriend("zoe", "Zoe", "ONLINE");
  skype.addChat("#me/$zoe;1", "me zoe");
  skype.notify("CURRENTUSERHANDLE me");
  skype.notify("PROTOCOL 5");
  skype.receive("#me/$zoe;1", "zoe", "Still there?");
  EXPECT_THAT(host.windows["zoe"].lines, ElementsAre("Zoe: Still there?"));
  host.type("zoe", "Yes");
  EXPECT_EQ(skype.commands.back(), "CHATMESSAGE #me/$zoe;1 Yes");
}

}  // namespace
}  // namespace quorvane::standin
