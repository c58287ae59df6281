#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

using UpdateCheck = Plugin;

constexpr const char* kOffer =
    "Quorvane update: A new version of Quorvane is available. Open the download page?";
constexpr const char* kUpToDate = "Quorvane update: You have the latest version of Quorvane.";

void answer(const Callback& callback, std::string_view text) {
  webAnswer answer{.text = text.data(), .size = static_cast<int32_t>(text.size())};
  EXPECT_EQ(callback("http_fileComplete", &answer), 0);
}

TEST_F(UpdateCheck, ComparesFourNumbers) {
  loadAndStart();
  ASSERT_EQ(host.webRequests.size(), 1U);
  EXPECT_EQ(host.webRequests[0].url, "https://quorvane.invalid/currentVersion2");
  const Callback atStart = host.webRequests[0].callback;
  const Callback onRequest{atStart.function, "true"};

  const std::pair<std::string_view, Lines> cases[] = {
      {"2.0.0.0", {kOffer}},
      {"1.0.1.0\r\n", {kOffer}},
      {"1.0.0.10 beta", {kOffer}},
      {"1.0.0.0", {kUpToDate}},
      {"0.9.9.9", {kUpToDate}},
      {std::string_view("1.0.0.09", 7), {kUpToDate}},
      {"", {}},
      {"2.0.0", {}},
      {"<html>404", {}},
      {"99999999999.0.0.0", {}},
  };
  for (const auto& [text, expected] : cases) {
    answer(onRequest, text);
    EXPECT_EQ(take(boxes.shown), expected) << text;
  }
  answer(atStart, "1.0.0.0");
  atStart("http_fileError");
  EXPECT_THAT(host.openedPages, IsEmpty());
}

TEST_F(UpdateCheck, YesOpensTheDownloadPage) {
  loadAndStart();
  boxes.saysYes = true;
  answer(host.webRequests.at(0).callback, "1.1.0.0");
  EXPECT_THAT(take(boxes.shown), ElementsAre(kOffer));
  EXPECT_THAT(host.openedPages, ElementsAre("https://quorvane.invalid/index.php?id=3"));
}

TEST_F(UpdateCheck, CanBeSwitchedOff) {
  loadAndStart({"checkUpdates FALSE"});
  EXPECT_THAT(host.webRequests, IsEmpty());
}

}  // namespace
}  // namespace quorvane::standin
