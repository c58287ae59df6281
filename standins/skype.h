// A stand-in for the Skype client: a real window that speaks the Desktop API.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standins/desktop.h"

namespace quorvane::standin {

// The API allows both.
enum class Timing { AnswersLater, AnswersInsideSend };

enum class Conduct {
  Answers,
  StaysSilent,  // Takes every command and says nothing.
  Refuses,      // Takes none.
  Denies,       // Answers each with error 68.
};

class Skype {
 public:
  using Properties = std::map<std::string, std::string>;
  using Objects = std::map<std::string, Properties>;

  // What Skype holds outlasts `quit`, and a new `launch` has a new window.
  void launch();
  void announce() const;  // The broadcast "the API is available again".
  void quit();
  HWND window() const { return window_ ? window_->handle() : nullptr; }

  // These change what Skype holds, and tell nobody.
  void addFriend(const std::string& login, const std::string& name, const std::string& status);
  void addChat(const std::string& name, const std::string& members);
  std::string addMessage(const std::string& chat, const std::string& from, const std::string& body,
                         const std::string& type = "SAID");

  // These tell the client, and return when all that follows from it has been answered.
  void notify(const std::string& text);
  void report(const std::string& kind, const std::string& id, const std::string& property,
              const std::string& value);
  std::string receive(const std::string& chat, const std::string& from, const std::string& body,
                      const std::string& type = "SAID");
  std::string ring(const std::string& from, const std::string& type = "INCOMING_P2P");
  void switchAccount(const std::string& login);  // It has no chats, and its ids start afresh.
  LRESULT sendAttachStatus(LPARAM status) const;

  Timing timing = Timing::AnswersLater;
  Conduct conduct = Conduct::Answers;
  std::optional<LPARAM> attachStatus = 0;  // Its answer to a discovery.
  HWND client = nullptr;

  // Sees every command first. If it returns true, the command stays unanswered.
  std::function<bool(const std::string& command)> intercept;

  std::map<std::string, Objects> objects;  // By "USER", "CHAT", "CALL" and "CHATMESSAGE".
  Properties account = {
      {"SKYPEVERSION", "2.0.0.1"},
      {"CURRENTUSERHANDLE", "me"},
      {"CONNSTATUS", "ONLINE"},
      {"USERSTATUS", "ONLINE"},
      {"PRIVILEGE SKYPEOUT", "TRUE"},
      {"PRIVILEGE SKYPEIN", "FALSE"},
      {"PRIVILEGE VOICEMAIL", "TRUE"},
      {"PROFILE PSTN_BALANCE", "1250"},
      {"PROFILE PSTN_BALANCE_CURRENCY", "EUR"},
      {"PROFILE MOOD_TEXT", "Out to lunch"},
  };

  std::vector<std::string> commands;
  int discoveries = 0;

 private:
  std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void onDiscover(HWND seeker);
  bool onCommand(const std::string& command);
  void onGet(std::string_view what);
  void onSet(std::string_view what);
  void onSearch(std::string_view what);
  void onAlter(std::string_view what);

  std::string addCall(const std::string& partner, const std::string& type);
  std::string nameOf(const std::string& login);
  std::string set(const std::string& kind, const std::string& id, const std::string& property,
                  const std::string& value);
  void answer(const std::string& text);
  void respond(std::function<void()> response);

  static constexpr int kIdBase = 10;

  std::optional<Window> window_;
  std::deque<std::function<void()>> responses_;
  int lastId_ = kIdBase;
};

}  // namespace quorvane::standin
