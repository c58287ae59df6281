#include "host/calls_list.h"

#include <utility>

#include "core/debug_log.h"
#include "core/handle.h"
#include "core/host.h"
#include "core/localization.h"
#include "core/module.h"
#include "host/call_ids.h"
#include "host/call_menus.h"
#include "host/menu.h"
#include "host/plugin_list.h"
#include "model/registries.h"
#include "resources/resource.h"

namespace quorvane {
namespace {

constexpr int kDesiredWidth = 120;
constexpr int kEntryHeight = 20;
constexpr int kButtonSize = 20;
constexpr size_t kMaxTextLength = 99;

enum class Zone { None = 0, Action = 1, HangUp = 2 };

struct Button {
  Zone zone;
  bool (QuorvaneCall::*isShown)() const;
  int image;
  std::string_view tooltipKey;
  void (QuorvaneCall::*click)() const;
};

// A zone shows the first of its buttons that fits the call.
constexpr Button kButtons[] = {
    {Zone::Action, &QuorvaneCall::isOnHold, IDB_ANSWER, "resumeCallItem", &QuorvaneCall::resume},
    {Zone::Action, &QuorvaneCall::isInProgress, IDB_HOLD, "holdCallItem", &QuorvaneCall::hold},
    {Zone::Action, &QuorvaneCall::isAnswerable, IDB_ANSWER, "answerItem", &QuorvaneCall::answer},
    {Zone::HangUp, &QuorvaneCall::isActive, IDB_HANG_UP, "hangupItem", &QuorvaneCall::hangup},
};

// Shared by all entries: where the pointer was seen last, and how wide an entry was drawn last.
Zone hoverZone = Zone::None;
int entryWidth = 0;

std::string textCallList(std::string_view text) { return std::string(cut(text, kMaxTextLength)); }

const Button* buttonIn(Zone zone, const QuorvaneCall& call) {
  for (const Button& button : kButtons) {
    if (button.zone == zone && (call.*button.isShown)()) return &button;
  }
  return nullptr;
}

// The host counts the pointer's x from the entry's left edge, one button's width to the right of
// where drawing counts from. That is why a zone lies that much to the left of its picture.
Zone zoneAt(const listPointData& point) {
  if (point.y <= 0 || point.y >= kEntryHeight) return Zone::None;
  const int64_t fromRight = int64_t{entryWidth} - point.x;
  if (fromRight > kButtonSize && fromRight - kButtonSize < kButtonSize) return Zone::Action;
  if (fromRight > 0 && fromRight < kButtonSize) return Zone::HangUp;
  return Zone::None;
}

void drawButton(const Button* button, HDC target, int x, int y) {
  if (!button) return;
  // The context is released first, and lets go of the image.
  const Bitmap image(LoadBitmapA(instanceHandle, MAKEINTRESOURCEA(button->image)));
  const MemoryContext source(CreateCompatibleDC(target));
  if (!image || !source) return;
  SelectObject(source.get(), image.get());
  BitBlt(target, x, y, kButtonSize, kButtonSize, source.get(), 0, 0, SRCCOPY);
}

void draw(const QuorvaneCall& call, const listDrawData& area) {
  entryWidth = area.width;
  RECT rectangle{area.left, area.top, area.left + area.width, area.top + area.height};
  DrawTextA(area.deviceContext, textCallList(call.getEntryText()).c_str(), -1, &rectangle,
            DT_VCENTER);
  drawButton(buttonIn(Zone::Action, call), area.deviceContext, area.width - kButtonSize, area.top);
  drawButton(buttonIn(Zone::HangUp, call), area.deviceContext, area.width, area.top);
}

// The one use of `ple` that is zero but for the entry it names.
ple redrawRequest(int entryId) {
  return {.style = {.size = 0, .unknown04 = 0, .unknown28 = {}},
          .parentId = 0,
          .placement = 0,
          .entryId = entryId,
          .flag5 = 0};
}

void onMouseMove(const QuorvaneCall& call, const listPointData& point) {
  const Zone zone = zoneAt(point);
  if (std::exchange(hoverZone, zone) == zone) return;
  sendToHost("listRedrawEntry", redrawRequest(call.getListID()));

  const Button* button = buttonIn(zone, call);
  const std::string tooltip =
      textCallList(button ? getTranslation(button->tooltipKey) : call.getEntryText());
  sendToHost("listUpdateTooltip", ple{.entryId = call.getListID(), .text = tooltip.c_str()});
  debugLog("Redraw");
}

void onClick(const QuorvaneCall* call, listPointData point) {
  const Zone zone = zoneAt(point);
  if (!call) {
    if (zone == Zone::HangUp) debugLog("ERROR: callMap[callID] == NULL in callCallback");
  } else if (zone == Zone::HangUp) {
    call->hangup();  // Also where no button is drawn: a call held at the far end can be ended.
  } else if (const Button* button = buttonIn(zone, *call)) {
    (call->*button->click)();
  }
  debugLog("%d -- %d => %d", point.x, point.y, entryWidth);
}

int callCallback(int, int, const char* event, void* data, const void* callId) {
  debugLog("callCallback: %s %d %d", event, static_cast<int>(hoverZone), entryWidth);
  const std::string_view name = textOf(event);
  if (name == "list_getDesiredWidth") return kDesiredWidth;
  if (name == "list_getHeight") return kEntryHeight;
  if (!data) return 0;

  const QuorvaneCall* call = isRetiredCallId(callId) ? nullptr : callMap[textOf(callId)];
  if (name == "list_draw" && call) draw(*call, *static_cast<listDrawData*>(data));
  if (name == "list_mouseMove" && call) onMouseMove(*call, *static_cast<listPointData*>(data));
  if (name == "list_leftButtonDown") onClick(call, *static_cast<listPointData*>(data));
  return 0;
}

void addCallPartnerEntry(int callEntryId, std::string_view displayName) {
  sendToHost("listAddEntry", leafEntry(callEntryId, keepText(displayName)));
}

}  // namespace

void addCall(std::string_view callId) {
  debugLog("addCall: %s", callId);
  QuorvaneCall* call = callMap[callId];
  if (!call) return;

  const std::string text = textCallList(call->getEntryText());
  met* menuSkypeCall = createMenuEntry(getMenuCall(callId));
  call->setListID(sendToHost("listAddEntry", ple{.listId = pluginListId,
                                                 .parentId = callsListEntryId,
                                                 .placement = kPlacementBranch,
                                                 .flag1 = 1,
                                                 .flag7 = 1,
                                                 .tooltip = keepText(call->getStatus()),
                                                 .text = text.c_str(),
                                                 .tag = kListTag,
                                                 .data = keepCallId(callId),
                                                 .menu = menuSkypeCall,
                                                 .callback = callCallback}));
  addCallPartnerEntry(call->getListID(), call->getPartnerDispName());

  // The account has changed meanwhile, perhaps before the host had the entry to clear.
  if (!callMap.holds(callId, *call)) removeCallEntry(call->getListID());
}

void updateCallEntry(int entryId, std::string_view text) {
  const std::string shown = textCallList(text);
  ple entry{.entryId = entryId, .text = shown.c_str()};
  sendToHost("listUpdateText", entry);
  sendToHost("listUpdateTooltip", entry);
}

void removeCallEntry(int entryId) { sendToHost("listRemoveEntry", ple{.entryId = entryId}); }

void clearCallsList() { sendToHost("listClearEntry", ple{.entryId = callsListEntryId}); }

}  // namespace quorvane
