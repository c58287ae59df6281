#include "standins/skype.h"

#include <algorithm>
#include <cctype>

#include "core/table.h"
#include "core/text.h"

namespace quorvane::standin {
namespace {

constexpr UINT kRespondMessage = WM_APP;
constexpr LPARAM kAvailableAgain = 0x8001;

const UINT discoverMessage = RegisterWindowMessageA("SkypeControlAPIDiscover");
const UINT attachMessage = RegisterWindowMessageA("SkypeControlAPIAttach");

struct Search {
  std::string_view what;
  const char* list;
  const char* kind;
  const char* property;
  std::string_view values;
};

constexpr Search kSearches[] = {
    {"FRIENDS", "USERS ", "USER", "BUDDYSTATUS", "3"},
    {"ACTIVECALLS", "CALLS ", "CALL", "STATUS", "ROUTING RINGING INPROGRESS LOCALHOLD"},
    {"MISSEDCALLS", "CALLS ", "CALL", "STATUS", "MISSED"},
    {"MISSEDCHATMESSAGES", "CHATMESSAGES ", "CHATMESSAGE", "STATUS", "RECEIVED"},
};

// Takes the first word and its blank off the text.
std::string takeWord(std::string_view& text) {
  std::string word(text.substr(0, text.find(' ')));
  text.remove_prefix(std::min(text.size(), word.size() + 1));
  return word;
}

bool isKind(std::string_view word) {
  return isOneOf(word, {"USER", "CHAT", "CALL", "CHATMESSAGE"});
}

}  // namespace

void Skype::launch() {
  window_.emplace("SkypeStandIn", [this](auto... message) { return onMessage(message...); });
}

void Skype::announce() const {
  SendMessageTimeoutA(HWND_BROADCAST, attachMessage, reinterpret_cast<WPARAM>(window()),
                      kAvailableAgain, SMTO_NORMAL, 20'000, nullptr);
  pump();
}

void Skype::quit() {
  window_.reset();
  responses_.clear();
  client = nullptr;
}

void Skype::addFriend(const std::string& login, const std::string& name,
                      const std::string& status) {
  objects["USER"][login] = {{"FULLNAME", name},
                            {"ONLINESTATUS", status},
                            {"BUDDYSTATUS", "3"},
                            {"ISAUTHORIZED", "TRUE"},
                            {"ISBLOCKED", "FALSE"}};
}

void Skype::addChat(const std::string& name, const std::string& members) {
  const bool isGroup = std::ranges::count(members, ' ') > 1;
  objects["CHAT"][name] = {{"MEMBERS", members},
                           {"STATUS", isGroup ? "MULTI_SUBSCRIBED" : "DIALOG"}};
}

std::string Skype::addMessage(const std::string& chat, const std::string& from,
                              const std::string& body, const std::string& type) {
  std::string id = std::to_string(++lastId_);
  objects["CHATMESSAGE"][id] = {
      {"CHATNAME", chat}, {"FROM_HANDLE", from}, {"FROM_DISPNAME", nameOf(from)},
      {"TYPE", type},     {"BODY", body},        {"STATUS", "RECEIVED"}};
  return id;
}

void Skype::notify(const std::string& text) {
  sendText(client, window(), text);
  if (!responses_.empty()) pump();
}

void Skype::report(const std::string& kind, const std::string& id, const std::string& property,
                   const std::string& value) {
  notify(set(kind, id, property, value));
}

std::string Skype::receive(const std::string& chat, const std::string& from,
                           const std::string& body, const std::string& type) {
  std::string id = addMessage(chat, from, body, type);
  notify("CHATMESSAGE " + id + " STATUS RECEIVED");
  return id;
}

std::string Skype::ring(const std::string& from, const std::string& type) {
  std::string id = addCall(from, type);
  report("CALL", id, "STATUS", "RINGING");
  return id;
}

void Skype::switchAccount(const std::string& login) {
  responses_.clear();
  for (const char* kind : {"CHAT", "CALL", "CHATMESSAGE"}) objects[kind].clear();
  lastId_ = kIdBase;
  account["CURRENTUSERHANDLE"] = login;
  notify("CONNSTATUS LOGGEDOUT");
  notify("CURRENTUSERHANDLE " + login);
  notify("CONNSTATUS ONLINE");
}

LRESULT Skype::sendAttachStatus(LPARAM status) const {
  return SendMessageA(client, attachMessage, reinterpret_cast<WPARAM>(window()), status);
}

std::optional<LRESULT> Skype::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto sender = reinterpret_cast<HWND>(wParam);
  if (message == WM_COPYDATA) return sender == client && onCommand(receivedText(lParam));
  if (message == discoverMessage) onDiscover(sender);
  while (message == kRespondMessage && !responses_.empty()) {
    const auto response = std::move(responses_.front());
    responses_.pop_front();
    response();
  }
  if (message == WM_CLOSE) return 0;  // Whoever runs this Skype decides when it ends.
  return std::nullopt;
}

void Skype::onDiscover(HWND seeker) {
  ++discoveries;
  client = seeker;
  if (attachStatus) respond([this, status = *attachStatus] { sendAttachStatus(status); });
}

bool Skype::onCommand(const std::string& command) {
  commands.push_back(command);
  if (intercept && intercept(command)) return true;
  if (conduct == Conduct::Denies) answer("ERROR 68 Access denied");
  if (conduct != Conduct::Answers) return conduct != Conduct::Refuses;

  std::string_view rest = command;
  const std::string verb = takeWord(rest);
  if (verb == "GET") onGet(rest);
  if (verb == "SET") onSet(rest);
  if (verb == "SEARCH") onSearch(rest);
  if (verb == "ALTER") onAlter(rest);
  if (verb == "PROTOCOL") answer(command);
  if (verb == "CALL")
    answer(set("CALL", addCall(std::string(rest), "OUTGOING_P2P"), "STATUS", "ROUTING"));
  if (verb == "CHATMESSAGE" || verb == "MESSAGE") {
    answer(set("CHATMESSAGE", std::to_string(++lastId_), "STATUS", "SENDING"));
  }
  return true;
}

// USER bob city
void Skype::onGet(std::string_view what) {
  if (const auto value = account.find(std::string(what)); value != account.end()) {
    return answer(value->first + " " + value->second);
  }
  const std::string kind = takeWord(what);
  const std::string id = takeWord(what);
  std::string property(what);
  for (char& c : property) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  if (!isKind(kind) || (kind != "USER" && !objects[kind].contains(id))) {
    return answer("ERROR 7 GET: invalid WHAT");
  }
  answer(kind + " " + id + " " + property + " " + objects[kind][id][property]);
}

// CALL 12 STATUS ONHOLD
void Skype::onSet(std::string_view what) {
  std::string kind = takeWord(what);
  if (!isKind(kind)) {
    if (kind == "PROFILE") kind += " " + takeWord(what);
    account[kind] = what;
    return answer(kind + " " + account[kind]);
  }
  const std::string id = takeWord(what);
  const std::string property = takeWord(what);
  const std::string value = takeWord(what);
  if (property != "SEEN")
    return answer(set(kind, id, property, value == "ONHOLD" ? "LOCALHOLD" : value));
  answer(kind == "CALL" ? set(kind, id, "SEEN", "TRUE") : set(kind, id, "STATUS", "READ"));
}

void Skype::onSearch(std::string_view what) {
  const Search* search = findRow(kSearches, &Search::what, what);
  if (!search) return answer("ERROR 3 SEARCH: unknown WHAT");
  std::string found;
  for (auto& [id, properties] : objects[search->kind]) {
    const std::string& value = properties[search->property];
    if (value.empty() || search->values.find(value) == std::string_view::npos) continue;
    found += (found.empty() ? "" : ", ") + id;
  }
  answer(search->list + found);
}

// CHAT #me/$bob;1 addmembers carol
void Skype::onAlter(std::string_view what) {
  takeWord(what);
  const std::string chat = takeWord(what);
  if (takeWord(what) == "LEAVE") return answer(set("CHAT", chat, "STATUS", "UNSUBSCRIBED"));
  answer(set("CHAT", chat, "MEMBERS", objects["CHAT"][chat]["MEMBERS"] + " " + std::string(what)));
  answer(set("CHAT", chat, "STATUS", "MULTI_SUBSCRIBED"));
}

std::string Skype::addCall(const std::string& partner, const std::string& type) {
  std::string id = std::to_string(++lastId_);
  objects["CALL"][id] = {
      {"PARTNER_HANDLE", partner}, {"PARTNER_DISPNAME", nameOf(partner)}, {"TYPE", type}};
  return id;
}

std::string Skype::nameOf(const std::string& login) { return objects["USER"][login]["FULLNAME"]; }

// Returns the notification that tells of it.
std::string Skype::set(const std::string& kind, const std::string& id, const std::string& property,
                       const std::string& value) {
  objects[kind][id][property] = value;
  return kind + " " + id + " " + property + " " + value;
}

void Skype::answer(const std::string& text) {
  respond([this, text] { sendText(client, window(), text); });
}

void Skype::respond(std::function<void()> response) {
  if (timing == Timing::AnswersInsideSend) return response();
  if (responses_.empty()) PostMessageA(window(), kRespondMessage, 0, 0);
  responses_.push_back(std::move(response));
}

}  // namespace quorvane::standin
