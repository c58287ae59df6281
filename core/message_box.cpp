#include "core/message_box.h"

#include "core/host.h"
#include "core/module.h"

namespace quorvane {

// The box must have code to return to, so it holds a reference to the library. If the host has let
// go in the meantime that reference may be the last, and is never given up.
int showMessageBox(HWND owner, const char* text, const char* caption, UINT buttons) {
  HMODULE reference = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<const char*>(instanceHandle), &reference);
  const int pressed = MessageBoxA(owner, text, caption, buttons);
  if (hasHost()) FreeLibrary(reference);
  return pressed;
}

}  // namespace quorvane
