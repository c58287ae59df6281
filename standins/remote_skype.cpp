#include "standins/remote_skype.h"

#include <stdexcept>

#include "standins/desktop.h"

namespace quorvane::standin {

std::string RemoteSkype::programPath() {
  return (programDirectory() / "skype_standin.exe").string();
}

void RemoteSkype::start() {
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  const bool created = CreateProcessA(programPath().c_str(), nullptr, nullptr, nullptr, FALSE, 0,
                                      nullptr, "C:\\", &startup, &started);
  const KernelHandle process(started.hProcess);
  const KernelHandle thread(started.hThread);
  if (!created || !adopt()) throw std::runtime_error("The stand-in Skype does not start");
}

bool RemoteSkype::adopt() {
  const auto isReady = [&] {
    control_ = FindWindowA(kSkypeControlClass, nullptr);
    // The window alone is not enough: the program must also answer "ping" with something other
    // than 0.
    return control_ && tell({"ping"});
  };
  if (!pumpUntil(isReady)) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(control_, &processId);
  process_.reset(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId));
  return true;
}

int RemoteSkype::tell(std::initializer_list<std::string> order) const {
  std::string line;
  // Each word ends in a tab, the last one too: "count" and "PING" become "count\tPING\t".
  for (const std::string& word : order) line += word + '\t';
  return sendText(control_, nullptr, line);
}

void RemoteSkype::kill() {
  if (!process_) return;
  TerminateProcess(process_.get(), 1);
  // TerminateProcess does not itself wait for the process to end.
  WaitForSingleObject(process_.get(), INFINITE);
  process_.reset();
}

}  // namespace quorvane::standin
