// Owners of Windows handles.
#pragma once

#include <windows.h>

#include <cstdio>
#include <memory>
#include <type_traits>

namespace quorvane {

template <auto Release>
struct Releaser {
  // unique_ptr calls this for non-null pointers only.
  void operator()(auto* handle) const { Release(handle); }
};

// unique_ptr adds the pointer back, hence remove_pointer_t. Only null counts as empty, so
// INVALID_HANDLE_VALUE must not be stored here.
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using KernelHandle = Owned<HANDLE, CloseHandle>;
using RegistryKey = Owned<HKEY, RegCloseKey>;
using Bitmap = Owned<HBITMAP, DeleteObject>;
using MemoryContext = Owned<HDC, DeleteDC>;
using File = Owned<std::FILE*, std::fclose>;

}  // namespace quorvane
