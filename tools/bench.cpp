// `make bench`: what the plug-in costs, next to what Windows costs anyway.
//
// The two sides of a comparison take turns in many short rounds, and the figure is the median of
// the rounds' ratios. While the clock runs, the host only counts the events it gets.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "standins/host.h"
#include "standins/remote_skype.h"
#include "standins/skype.h"

namespace quorvane::standin {
namespace {

constexpr int kRounds = 101;
constexpr const char* kChat = "#me/$bob;1";

bool allReached = true;

void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

void print(const char* figure, double value, const char* unit, double limit) {
  allReached = allReached && value <= limit;
  std::printf("%-52s %7.2f %-5s (limit %g)%s\n", figure, value, unit, limit,
              value <= limit ? "" : "  MISSED");
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double microseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// Each side runs one round and returns its time per operation.
void compare(const char* figure, double limit, int rounds, const std::function<double()>& measured,
             const std::function<double()>& baseline) {
  std::vector<double> ratios;
  std::vector<double> measuredTimes;
  std::vector<double> baselineTimes;
  for (int round = 0; round < rounds; ++round) {
    measuredTimes.push_back(measured());
    baselineTimes.push_back(baseline());
    ratios.push_back(measuredTimes.back() / baselineTimes.back());
  }
  print(figure, median(ratios), "times", limit);
  std::printf("    %.1f us against %.1f us\n", median(measuredTimes), median(baselineTimes));
}

struct Tally {
  int updates = 0;
  int messages = 0;

  void takeOver(Host& host) {
    host.intercept = [this](std::string_view event, void* record) {
      if (event == "contactlistUpdate") ++updates;
      if (event == "messageReceive" && static_cast<mt*>(record)->displayName) ++messages;
      return true;
    };
  }
};

// The least that a window can do: accept each text, and ask what the plug-in asks of a message.
class BareClient {
 public:
  HWND handle() const { return window_.handle(); }

  bool fetchesMessages = false;
  int received = 0;

 private:
  void fetch(HWND skype, const std::string& text) const {
    const std::string message = text.substr(0, text.find(' ', sizeof("CHATMESSAGE")));
    if (text.ends_with(" STATUS RECEIVED")) {
      for (const char* part : {" CHATNAME", " FROM_HANDLE", " FROM_DISPNAME", " TYPE", " BODY"}) {
        sendText(skype, handle(), "GET " + message + part);
      }
    } else if (text.ends_with(" BODY Lunch?")) {
      sendText(skype, handle(), "SET " + message + " SEEN");
    }
  }

  Window window_{"BareClient", [this](UINT message, WPARAM wParam, LPARAM lParam) {
                   if (message != WM_COPYDATA) return std::optional<LRESULT>();
                   ++received;
                   if (fetchesMessages) fetch(reinterpret_cast<HWND>(wParam), receivedText(lParam));
                   return std::optional<LRESULT>(TRUE);
                 }};
};

void acrossProcesses() {
  RemoteSkype skype;
  skype.start();
  skype.tell({"friend", "bob", "Bob Marsh", "AWAY"});
  skype.tell({"chat", kChat, "me bob"});
  skype.tell({"launch"});
  Host host;
  host.load();
  host.start();
  require(pumpUntil([&] { return host.contacts.contains("bob"); }), "No login");
  skype.tell({"receive", kChat, "bob", "Hello"});
  pumpFor(2500);  // Past the handshake's timer.

  Tally tally;
  tally.takeOver(host);
  BareClient bare;
  const auto plugin = reinterpret_cast<HWND>(skype.tell({"get-client"}));
  const auto round = [&](HWND client, int count, std::initializer_list<std::string> order) {
    skype.tell({"client", std::to_string(reinterpret_cast<int>(client))});
    skype.tell({"repeat-next", std::to_string(count)});
    return microseconds([&] { skype.tell(order); }) / count;
  };

  constexpr int kUpdates = 100;
  const auto presence = [&](HWND client) {
    return round(client, kUpdates, {"report", "USER", "bob", "ONLINESTATUS", "ONLINE"});
  };
  compare(
      "presence update, against a bare window", 1.15, kRounds, [&] { return presence(plugin); },
      [&] { return presence(bare.handle()); });
  require(tally.updates == kRounds * kUpdates && bare.received == tally.updates, "Updates lost");

  constexpr int kMessages = 10;
  constexpr int kNotificationsPerMessage = 7;
  bare.fetchesMessages = true;
  bare.received = 0;
  const auto message = [&](HWND client) {
    return round(client, kMessages, {"receive", kChat, "bob", "Lunch?"});
  };
  compare(
      "received message, against a bare window", 1.15, kRounds, [&] { return message(plugin); },
      [&] { return message(bare.handle()); });
  require(tally.messages == kRounds * kMessages &&
              bare.received == tally.messages * kNotificationsPerMessage,
          "Messages lost");
}

// A fresh plug-in with this many contacts, and a Skype on the same thread.
class Crowd {
 public:
  explicit Crowd(int size) : size_(size) {
    skype_.launch();
    host_.load();
    host_.start();
    tally_.takeOver(host_);
    for (int i = 0; i < size; ++i) {
      skype_.notify(prefix(i) + "BUDDYSTATUS 3");
      skype_.notify(prefix(i) + "ISAUTHORIZED TRUE");
      skype_.notify(prefix(i) + "ONLINESTATUS NA");
    }
  }

  // Updates that wander over all the contacts, so that none stays in the processor's cache.
  std::vector<std::string> updates(int count) const {
    constexpr int kStride = 7919;
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      texts.push_back(prefix(i * kStride % size_) + "ONLINESTATUS " + (i % 3 ? "AWAY" : "ONLINE"));
    }
    return texts;
  }

  void send(const std::vector<std::string>& texts) {
    tally_.updates = 0;
    for (const std::string& text : texts) skype_.notify(text);
    require(tally_.updates == std::ssize(texts), "Updates lost");
  }

 private:
  static std::string prefix(int index) { return "USER user" + std::to_string(index) + " "; }

  int size_;
  Tally tally_;
  Skype skype_;
  Host host_;
};

double presenceAmong(int contacts) {
  constexpr int kUpdates = 10'000;
  Crowd crowd(contacts);
  const auto updates = crowd.updates(kUpdates);
  std::vector<double> times(5);
  for (double& time : times) time = microseconds([&] { crowd.send(updates); }) / kUpdates;
  return median(times);
}

double heapKilobytes() {
  std::vector<HANDLE> heaps(64);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  double bytes = 0;
  for (HANDLE heap : heaps) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
  }
  return bytes / 1024;
}

void heapGrowth() {
  const double empty = heapKilobytes();
  Crowd crowd(500);
  require(heapKilobytes() > empty + 100, "The heap walk does not see the plug-in's contacts");
  const auto updates = crowd.updates(100'000);
  const double before = heapKilobytes();
  crowd.send(updates);
  print("heap growth, 100,000 updates of 500 contacts", heapKilobytes() - before, "KB", 64);
}

}  // namespace
}  // namespace quorvane::standin

int main() try {
  using namespace quorvane::standin;
  exitOnCrash();
  acrossProcesses();
  compare(
      "presence update, 10,000 contacts against 100", 1.5, 5, [] { return presenceAmong(10'000); },
      [] { return presenceAmong(100); });
  heapGrowth();
  const auto size = std::filesystem::file_size(programDirectory() / "Quorvane.dll");
  print("size of the stripped DLL", static_cast<double>(size) / 1024, "KB", 500);
  return allReached ? 0 : 1;
} catch (const std::exception& error) {
  std::printf("FAILED: %s\n", error.what());
  return 1;
}
