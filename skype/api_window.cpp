#include "skype/api_window.h"

#include <rpc.h>

#include <optional>
#include <string>

#include "core/format.h"
#include "core/handle.h"

namespace quorvane {

HWND apiWindow = nullptr;

namespace {

constexpr int kWindowSize = 128;

std::string apiClassName;

// Serves as the instance handle of the class and the window; set while the class is registered.
KernelHandle apiProcessHandle;

HINSTANCE classInstance() { return static_cast<HINSTANCE>(apiProcessHandle.get()); }

std::optional<std::string> newUuidText() {
  UUID uuid;
  const RPC_STATUS status = UuidCreate(&uuid);
  if (status != RPC_S_OK && status != RPC_S_UUID_LOCAL_ONLY) return std::nullopt;

  RPC_CSTR converted = nullptr;
  if (UuidToStringA(&uuid, &converted) != RPC_S_OK) return std::nullopt;
  std::string text(textOf(converted));
  RpcStringFreeA(&converted);
  return text;
}

}  // namespace

bool createWindowClass(WNDPROC procedure) {
  const auto uuid = newUuidText();
  KernelHandle process(OpenProcess(PROCESS_DUP_HANDLE, FALSE, GetCurrentProcessId()));
  if (!uuid || !process) return false;
  apiClassName = "Skype-API-Test-" + *uuid;

  WNDCLASSA windowClass{};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = static_cast<HINSTANCE>(process.get());
  windowClass.lpszClassName = apiClassName.c_str();
  if (!RegisterClassA(&windowClass)) return false;

  apiProcessHandle = std::move(process);
  return true;
}

bool createApiWindow() {
  apiWindow = CreateWindowExA(WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, apiClassName.c_str(), "",
                              WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                              kWindowSize, kWindowSize, nullptr, nullptr, classInstance(), nullptr);
  return apiWindow != nullptr;
}

void destroyApiWindow() {
  if (apiWindow) DestroyWindow(apiWindow);
  apiWindow = nullptr;
}

void destroyWindowClass() {
  if (apiProcessHandle) UnregisterClassA(apiClassName.c_str(), classInstance());
  apiProcessHandle.reset();
}

}  // namespace quorvane
