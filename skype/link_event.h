#pragma once

#include "core/handle.h"

namespace quorvane {

// A manual-reset event that serves as a flag. While it does not exist it counts as set, which is
// what keeps a stopped link from looking for Skype.
class LinkEvent {
 public:
  void create() {
    event_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    knownToBeSet_ = false;
  }

  void close() { event_.reset(); }
  bool exists() const { return event_ != nullptr; }

  // Runs for every notification, so it enters the kernel only when that changes something.
  void set() {
    if (!knownToBeSet_) knownToBeSet_ = SetEvent(event_.get());
  }

  void reset() {
    ResetEvent(event_.get());
    knownToBeSet_ = false;
  }

  // Never waits: only this thread could set the event.
  bool isClear() const { return WaitForSingleObject(event_.get(), 0) == WAIT_TIMEOUT; }

 private:
  KernelHandle event_;
  bool knownToBeSet_ = false;
};

}  // namespace quorvane
