/*
 * Keeps the module handle and finds pictures by it; a missing one gives null and size 0.
 */
#include "core/module.h"

namespace quorvane {

HINSTANCE instanceHandle = nullptr;

Png loadPng(int resourceId) {
  HRSRC resource = FindResourceA(instanceHandle, MAKEINTRESOURCEA(resourceId), "PNG");
  if (!resource) return {};
  return {.bytes = LockResource(LoadResource(instanceHandle, resource)),
          .size = static_cast<int32_t>(SizeofResource(instanceHandle, resource))};
}

}  // namespace quorvane
