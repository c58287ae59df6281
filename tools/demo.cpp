// `make run`: one short story through the real DLL, with Skype's stand-in in a second process.
// Every line is printed from what the host or Skype has received; a step that fails ends the story.
#include <iostream>
#include <stdexcept>

#include "standins/host.h"
#include "standins/remote_skype.h"

namespace quorvane::standin {
namespace {

constexpr const char* kChatWithBob = "#me/$bob;1";
constexpr const char* kGroupChat = "#alice/$bob;2";

void heading(std::string_view text) { std::cout << '\n' << text << '\n'; }

void show(std::string_view where, std::string_view what) {
  std::cout << "  " << where << std::string(14 - where.size(), ' ') << what << '\n';
}

void await(const char* what, const std::function<bool()>& condition) {
  if (!pumpUntil(condition)) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

class Story {
 public:
  void logIn() {
    skype.start();
    skype.tell({"friend", "alice", "Alice Reed", "ONLINE"});
    skype.tell({"friend", "bob", "Bob Marsh", "AWAY"});
    skype.tell({"friend", "carol", "Carol Finch", "DND"});
    skype.tell({"launch"});
    host.load();
    host.start();

    heading(std::string("Quorvane ") + host.information.version + " attaches to Skype and logs in");
    await("the login", [&] { return host.connection == "me online"; });
    show("connection", host.connection);
    await("the balance", [&] { return host.textsBelow("Services").at(0).ends_with("12,50 EUR"); });
    for (const std::string& text : host.textsBelow("Services")) show("services", text);

    await("the contacts", [&] {
      return host.contacts.contains("carol") && host.contacts["carol"].status == "Dnd";
    });
    for (const auto& [login, contact] : host.contacts) {
      show("contact", contact.name + " (" + contact.status + ")");
    }
  }

  void chat() {
    heading("Bob writes, and the user answers");
    skype.tell({"chat", kChatWithBob, "me bob"});
    skype.tell({"receive", kChatWithBob, "bob", "Lunch?"});
    awaitLine("bob", "Bob Marsh: Lunch?");
    host.type("bob", "<b>Yes</b>!");
    awaitCommand(std::string("CHATMESSAGE ") + kChatWithBob + " Yes!");
  }

  void groupChat() {
    heading("Alice starts a group chat");
    skype.tell({"chat", kGroupChat, "alice bob me"});
    skype.tell({"report", "CHAT", kGroupChat, "TOPIC", "Lunch"});
    const MessageWindow& window = host.windows[kGroupChat];
    await("the nick list", [&] { return window.isOpen && window.nicks.size() == 3; });
    show("topic", window.topic);
    for (const auto& [login, callback] : window.nicks) show("nick list", login);
    skype.tell({"receive", kGroupChat, "alice", "Noon, at the usual place."});
    awaitLine(kGroupChat, "Alice Reed: Noon, at the usual place.");
  }

  void call() {
    heading("Carol calls; the user answers, holds and hangs up");
    skype.tell({"ring", "carol"});
    awaitCall("RINGING");
    show("alert", host.alerts.at(0).text);
    host.alerts.at(0).link("alert_linkClick");
    awaitCall("INPROGRESS");
    host.press("carol", "toolbar-Answer");
    awaitCall("LOCALHOLD");
    MenuView(host.entries.at(host.entriesBelow("Calls").at(0)).record.menu).choose("Hang up");
    awaitCall("FINISHED");
    awaitLine("carol", "* The call with carol has ended.");
  }

  void unload() {
    heading("The host unloads the plug-in");
    host.shutDown();
    if (!host.faults.empty()) throw std::runtime_error(host.faults.front());
    show("host", "no fault in " + std::to_string(host.events.size()) + " events");
  }

 private:
  void awaitLine(const std::string& window, const std::string& line) {
    const Lines& lines = host.windows[window].lines;
    await(line.c_str(), [&] { return !lines.empty() && lines.back() == line; });
    show(window, lines.back());
  }

  void awaitCommand(const std::string& command) {
    await(command.c_str(), [&] { return skype.timesSeen(command) == 1; });
    show("Skype gets", command);
  }

  void awaitCall(const std::string& status) {
    const Lines expected{"Carol Finch - " + status};
    await(expected[0].c_str(), [&] { return host.textsBelow("Calls") == expected; });
    show("calls list", expected[0]);
  }

  RemoteSkype skype;
  Host host;
};

}  // namespace
}  // namespace quorvane::standin

int main() try {
  quorvane::standin::exitOnCrash();
  quorvane::standin::Story story;
  story.logIn();
  story.chat();
  story.groupChat();
  story.call();
  story.unload();
} catch (const std::exception& error) {
  std::cout << "FAILED: " << error.what() << '\n';
  return 1;
}
