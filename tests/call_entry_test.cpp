#include <span>

#include "core/handle.h"
#include "tests/fixture.h"

namespace quorvane::standin {
namespace {

// The entry is drawn from x = 20 and is 200 wide; the pointer counts from that left edge.
class CallEntry : public Plugin {
 protected:
  // Canvas x is pointer x plus 20, so 170 is canvas 190, the middle of the action picture that
  // starts at 180. In the same way 190 is the middle of the hang-up picture that starts at 200.
  static constexpr int kActionX = 170;
  static constexpr int kHangUpX = 190;

  void SetUp() override {
    // A fresh memory context holds a one-pixel bitmap, so the canvas has to be selected before
    // anything is drawn.
    SelectObject(context.get(), canvas.get());
    skype.addFriend("bob", "Bob", "ONLINE");
    skype.launch();
    loadAndStart();
    skype.ring("bob");
    skype.conduct = Conduct::StaysSilent;
    entry = &host.entries.at(host.entriesBelow("Calls").at(0));
    draw();
  }

  void draw() {
    // Wiping to white removes the previous picture, because pictureAt reads white as "none".
    PatBlt(context.get(), 0, 0, 240, 20, WHITENESS);
    listDrawData area{.deviceContext = context.get(), .left = 20, .width = 200, .height = 20};
    entry->callback()("list_draw", &area);
  }

  std::string pictureAt(int left) const {
    const COLORREF disc = GetPixel(context.get(), left + 7, 14);
    // White has equal red and green, so without this early return it would pass the next test and
    // be reported as "green".
    if (disc == RGB(255, 255, 255)) return "none";
    if (GetRValue(disc) > GetGValue(disc)) return "red";
    return GetPixel(context.get(), left + 12, 3) == RGB(0, 0, 0) ? "pause" : "green";
  }

  std::string point(const char* event, int x, int y = 10) {
    // Clearing first makes an event that sends nothing return "" instead of an older command.
    skype.commands.clear();
    listPointData position{x, y};
    entry->callback()(event, &position);
    return skype.commands.empty() ? "" : skype.commands.back();
  }

  // Members are destroyed in reverse order, so the context goes before the bitmap that is selected
  // into it.
  Bitmap canvas{CreateBitmap(240, 20, 1, 32, nullptr)};
  MemoryContext context{CreateCompatibleDC(nullptr)};
  const ListEntry* entry = nullptr;
};

TEST_F(CallEntry, ButtonsFollowTheStatus) {
  const struct {
    std::string status;
    const char* actionPicture;
    const char* actionTooltip;
    const char* actionCommand;
    const char* hangUpPicture;
  } cases[] = {
      {"RINGING", "green", "Answer", "SET CALL 11 STATUS INPROGRESS", "red"},
      {"INPROGRESS", "pause", "Hold", "SET CALL 11 STATUS ONHOLD", "red"},
      {"LOCALHOLD", "green", "Resume", "SET CALL 11 STATUS INPROGRESS", "red"},
      {"ROUTING", "none", "Bob - ROUTING", "", "red"},
      {"REMOTEHOLD", "none", "Bob - REMOTEHOLD", "", "none"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.status);
    skype.notify("CALL 11 STATUS " + expected.status);
    draw();
    EXPECT_EQ(pictureAt(180), expected.actionPicture);
    EXPECT_EQ(pictureAt(200), expected.hangUpPicture);

    point("list_mouseMove", kActionX);
    EXPECT_EQ(entry->tooltip, expected.actionTooltip);
    point("list_mouseMove", kHangUpX);
    EXPECT_EQ(entry->tooltip == "Hang up", pictureAt(200) == "red");
    EXPECT_EQ(point("list_leftButtonDown", kActionX), expected.actionCommand);
    // The command is the same in each row, including REMOTEHOLD, where no picture is drawn.
    EXPECT_EQ(point("list_leftButtonDown", kHangUpX), "SET CALL 11 STATUS FINISHED");
  }
}

TEST_F(CallEntry, OutgoingCallThatRingsCannotBeAnswered) {
  skype.notify("CALL 11 TYPE OUTGOING_P2P");
  // With no action to offer, the tooltip falls back to the entry's text, which is cut after 99
  // characters.
  skype.notify("CALL 11 PARTNER_DISPNAME " + std::string(200, 'b'));
  EXPECT_EQ(point("list_leftButtonDown", kActionX), "");
  point("list_mouseMove", kActionX);
  EXPECT_EQ(entry->tooltip, std::string(99, 'b'));
}

TEST_F(CallEntry, ShowsItsTextAndLeavesNoGdiObject) {
  int inked = 0;
  for (int x = 20; x < 100; ++x) inked += GetPixel(context.get(), x, 8) != RGB(255, 255, 255);
  EXPECT_GT(inked, 10);
  EXPECT_EQ(entry->callback()("list_getDesiredWidth"), 120);
  EXPECT_EQ(entry->callback()("list_getHeight"), 20);

  // One object left behind per drawing would raise the count by 100.
  const int objects = countGdiObjects();
  for (int i = 0; i < 100; ++i) draw();
  EXPECT_EQ(countGdiObjects(), objects);
}

TEST_F(CallEntry, ZonesExcludeTheirEdgesAndRedrawOnlyOnAChange) {
  host.events.clear();
  for (const auto& [x, y] :
       {std::pair{160, 10}, {180, 10}, {200, 10}, {170, 0}, {190, 20}, {INT_MIN, 10}}) {
    EXPECT_EQ(point("list_leftButtonDown", x, y), "") << x << ", " << y;
    point("list_mouseMove", x, y);
  }
  EXPECT_THAT(host.events, IsEmpty());

  host.intercept = [](std::string_view event, void* record) {
    // The words are read for the redraw event alone, since records of other events have other
    // layouts.
    const std::span words(static_cast<int32_t*>(record), sizeof(ple) / 4);
    // Its size, the list id -1 and the entry's id are all that a redraw request holds.
    if (event == "listRedrawEntry") {
      EXPECT_EQ(std::ranges::count(words, 0), std::ssize(words) - 3);
    }
    return false;
  };
  // Both points lie just inside the action zone, so the second move changes nothing and adds no
  // event.
  point("list_mouseMove", 161, 1);
  point("list_mouseMove", 179, 19);
  EXPECT_THAT(host.events, ElementsAre("listRedrawEntry", "listUpdateTooltip"));
}

}  // namespace
}  // namespace quorvane::standin
