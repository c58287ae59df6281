// Directs the stand-in Skype where it runs as a program of its own.
#pragma once

#include <initializer_list>
#include <string>

#include "core/handle.h"

namespace quorvane::standin {

inline constexpr const char* kSkypeControlClass = "SkypeStandInControl";
inline constexpr const char* kSkypeWakeEvent = "SkypeStandInWake";

class RemoteSkype {
 public:
  static std::string programPath();

  ~RemoteSkype() { kill(); }

  // Starts the program, which offers the API once it is told "launch". Throws if that fails.
  void start();

  // Takes charge of a program that somebody else starts.
  bool adopt();

  // See skype_program.cpp for the orders. Returns when the order has been carried out.
  int tell(std::initializer_list<std::string> order) const;

  // How often Skype has received this command.
  int timesSeen(const std::string& command) const { return tell({"count", command}); }

  // Ends the hang that the order "hang" or "hang-at" has brought about.
  void wake() const { SetEvent(wakeEvent_.get()); }

  bool responds() const { return SendMessageTimeoutA(control_, WM_NULL, 0, 0, 0, 200, nullptr); }
  bool isRunning() const { return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
  void kill();

 private:
  HWND control_ = nullptr;
  KernelHandle process_;
  KernelHandle wakeEvent_{CreateEventA(nullptr, FALSE, FALSE, kSkypeWakeEvent)};
};

}  // namespace quorvane::standin
