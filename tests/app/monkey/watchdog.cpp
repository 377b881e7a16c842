/*
 * A thread of its own sleeps on the condition variable until Arm, then wakes every 100 ms and
 * calls on_hang with the armed step once the thread clock passes the limit. Arm, Disarm and the
 * destructor change the shared flags under the same mutex.
 */
#include "tests/app/monkey/watchdog.h"

#include <utility>

namespace shrink::monkey {
namespace {

// Often enough that a hang is told within a fraction of a second of the limit.
constexpr std::chrono::milliseconds kLookEvery(100);

}  // namespace

// thread_ is declared last, so it starts only after the limit, callback, mutex and clock exist;
// clock_ is built here, on the calling thread, which is why that thread is the one timed.
Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void(std::size_t)> on_hang)
    : limit_(limit), on_hang_(std::move(on_hang)), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Watchdog::Arm(std::size_t step) {
  {
    const std::lock_guard lock(mutex_);
    armed_ = true;
    step_ = step;
    clock_.Start();
  }
  wake_.notify_one();
}

void Watchdog::Disarm() {
  const std::lock_guard lock(mutex_);
  armed_ = false;
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (!armed_) {
      wake_.wait(lock);
      continue;
    }
    wake_.wait_for(lock, kLookEvery);
    // A wake from Disarm or the destructor, or a timeout after either, must not be reported as a
    // hang.
    if (!armed_ || stop_) continue;
    // on_hang_ runs with the mutex held, so Arm, Disarm and the destructor wait until it returns.
    if (clock_.Elapsed() > limit_) on_hang_(step_);
  }
}

}  // namespace shrink::monkey
