// The stand-in Skype as a program of its own. `RemoteSkype` sends it orders.
#include <algorithm>
#include <sstream>
#include <utility>

#include "standins/remote_skype.h"
#include "standins/skype.h"

namespace quorvane::standin {
namespace {

constexpr UINT kObeyMessage = WM_APP;
constexpr DWORD kLongestHangMs = 60'000;

class Program {
 public:
  // Started the way the plug-in starts Skype, it comes up by itself.
  void run(std::string_view commandLine) {
    if (commandLine.ends_with(" /nosplash /minimized")) launch();
    for (MSG message; !closed_ && GetMessageA(&message, nullptr, 0, 0) > 0;) {
      DispatchMessageA(&message);
    }
  }

 private:
  using Order = std::vector<std::string>;

  std::optional<LRESULT> onMessage(UINT message, LPARAM lParam) {
    if (message == WM_CLOSE) {
      skype_.notify("CONNSTATUS LOGGEDOUT");
      closed_ = !ignoresClose_;
      return 0;
    }
    if (message == kObeyMessage) return obey(postedOrder_);
    if (message != WM_COPYDATA) return std::nullopt;
    Order order;
    std::istringstream line(receivedText(lParam));
    for (std::string word; std::getline(line, word, '\t');) order.push_back(word);
    if (std::exchange(postsNext_, false)) {
      postedOrder_ = order;
      return PostMessageA(control_.handle(), kObeyMessage, 0, 0);
    }
    for (int extra = std::exchange(repeats_, 1) - 1; extra > 0; --extra) obey(order);
    return obey(order);
  }

  int obey(const Order& order) {
    const std::string& verb = order.at(0);
    if (verb == "count") return std::ranges::count(skype_.commands, order.at(1));
    if (verb == "get-client") return reinterpret_cast<int>(skype_.client);
    if (verb == "get-window") return reinterpret_cast<int>(skype_.window());
    if (verb == "launch") launch();
    if (verb == "answer-inside-send") skype_.timing = Timing::AnswersInsideSend;
    if (verb == "ignore-close") ignoresClose_ = true;
    if (verb == "hang") hang();
    if (verb == "hang-at") hangAt(order.at(1));
    if (verb == "friend") skype_.addFriend(order.at(1), order.at(2), order.at(3));
    if (verb == "chat") skype_.addChat(order.at(1), order.at(2));
    if (verb == "missed") skype_.addMessage(order.at(1), order.at(2), order.at(3));
    if (verb == "report") skype_.report(order.at(1), order.at(2), order.at(3), order.at(4));
    if (verb == "receive") skype_.receive(order.at(1), order.at(2), order.at(3));
    if (verb == "ring") skype_.ring(order.at(1));
    if (verb == "client") skype_.client = reinterpret_cast<HWND>(std::stoi(order.at(1)));
    if (verb == "post-next") postsNext_ = true;
    if (verb == "repeat-next") repeats_ = std::stoi(order.at(1));
    return 1;
  }

  void launch() {
    skype_.launch();
    skype_.announce();
  }

  static void hang() {
    const KernelHandle wake(OpenEventA(SYNCHRONIZE, FALSE, kSkypeWakeEvent));
    WaitForSingleObject(wake.get(), kLongestHangMs);
  }

  // That command, and all that come during the hang, are lost.
  void hangAt(const std::string& command) {
    skype_.intercept = [command, armed = true](const std::string& received) mutable {
      if (received != command || !std::exchange(armed, false)) return false;
      hang();
      return true;
    };
  }

  Skype skype_;
  Order postedOrder_;
  bool postsNext_ = false;  // The sender of the next order does not wait for it.
  int repeats_ = 1;
  bool ignoresClose_ = false;
  bool closed_ = false;
  Window control_{kSkypeControlClass, [this](UINT message, WPARAM, LPARAM lParam) {
                    return onMessage(message, lParam);
                  }};
};

}  // namespace
}  // namespace quorvane::standin

int main() {
  // Its starter's directory is not this program's to hold on to.
  SetCurrentDirectoryA("C:\\");
  quorvane::standin::Program().run(GetCommandLineA());
}
