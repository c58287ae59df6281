// Records for the host's small services: alerts, dialog routing, the browser, downloads and XML.
#pragma once

#include <windows.h>

#include "core/records/callback.h"

namespace quorvane {

// "systraySetAlert". A click on the alert's link reaches the callback as "alert_linkClick".
struct tooltip {
  int32_t size = sizeof(tooltip);
  const char* text = nullptr;
  const char* type = nullptr;
  int32_t reserved0C[2] = {};
  int32_t unknown14 = 1;
  hostCallback callback = nullptr;
  const char* data = nullptr;
  int32_t reserved20 = 0;
};
static_assert(sizeof(tooltip) == 36 && offsetof(tooltip, text) == 0x04 &&
              offsetof(tooltip, type) == 0x08 && offsetof(tooltip, unknown14) == 0x14 &&
              offsetof(tooltip, callback) == 0x18 && offsetof(tooltip, data) == 0x1C);

// "dialogAdd" and "dialogRemove": a modeless dialog whose keyboard input the host routes.
struct det {
  int32_t size = sizeof(det);
  HWND dialog = nullptr;
};
static_assert(sizeof(det) == 8 && offsetof(det, dialog) == 0x04);

// "browserOpen": a page for the host's browser.
struct blt {
  int32_t size = sizeof(blt);
  const char* url = nullptr;
  int32_t unknown08 = -1;
  int32_t reserved0C = 0;
};
static_assert(sizeof(blt) == 16 && offsetof(blt, url) == 0x04 && offsetof(blt, unknown08) == 0x08);

// "httpFileRequest". The host calls back once, with a `webAnswer`.
struct hrt {
  int32_t size = sizeof(hrt);
  const char* url = nullptr;
  hostCallback callback = nullptr;
  const char* data = nullptr;
  int32_t reserved10[3] = {};
};
static_assert(sizeof(hrt) == 28 && offsetof(hrt, url) == 0x04 && offsetof(hrt, callback) == 0x08 &&
              offsetof(hrt, data) == 0x0C);

struct webAnswer {
  int32_t recordSize = sizeof(webAnswer);
  int32_t reserved04 = 0;
  const char* text = nullptr;  // Need not be terminated.
  int32_t size = 0;            // Of `text`; 0 when no answer came.
};
static_assert(sizeof(webAnswer) == 16 && offsetof(webAnswer, text) == 0x08 &&
              offsetof(webAnswer, size) == 0x0C);

struct xmlAttribute {
  int32_t size = sizeof(xmlAttribute);
  const char* name = nullptr;
  const char* value = nullptr;
  const xmlAttribute* next = nullptr;
};
static_assert(sizeof(xmlAttribute) == 16 && offsetof(xmlAttribute, name) == 0x04 &&
              offsetof(xmlAttribute, value) == 0x08 && offsetof(xmlAttribute, next) == 0x0C);

struct xmlNode {
  int32_t size = sizeof(xmlNode);
  const xmlAttribute* firstAttribute = nullptr;
  const xmlNode* firstChild = nullptr;
  int32_t reserved0C[2] = {};
  const xmlNode* nextSibling = nullptr;
};
static_assert(sizeof(xmlNode) == 24 && offsetof(xmlNode, firstAttribute) == 0x04 &&
              offsetof(xmlNode, firstChild) == 0x08 && offsetof(xmlNode, nextSibling) == 0x14);

// "xmlGenerateTree", which writes `root`, and then "xmlFreeTree".
struct xtt {
  int32_t size = sizeof(xtt);
  int32_t reserved04 = 0;
  const char* path = nullptr;
  int32_t unknown0C = 0;
  const xmlNode* root = nullptr;
};
static_assert(sizeof(xtt) == 20 && offsetof(xtt, path) == 0x08 && offsetof(xtt, root) == 0x10);

}  // namespace quorvane
