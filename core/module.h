// The library as Windows sees it: a module with resources.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quorvane {

extern HINSTANCE instanceHandle;

// The bytes of a picture inside the module, valid while the library is mapped.
struct Png {
  const void* bytes = nullptr;
  int32_t size = 0;
};

Png loadPng(int resourceId);

}  // namespace quorvane
