#pragma once

#include <windows.h>

namespace quorvane::standin {

// The tables of a module that is mapped into this process.
struct Image {
  HMODULE module;

  template <typename T>
  T* at(DWORD offset) const {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
  }

  template <typename T>
  const T* directory(int index) const {
    const auto* headers =
        at<IMAGE_NT_HEADERS>(static_cast<DWORD>(at<IMAGE_DOS_HEADER>(0)->e_lfanew));
    return at<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
  }
};

}  // namespace quorvane::standin
