#include "tests/app/monkey/watchdog.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

namespace shrink::monkey {
namespace {

// Often enough that a hang is told within a fraction of a second of the limit.
constexpr std::chrono::milliseconds kLookEvery(100);

}  // namespace

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void(std::size_t)> on_hang)
    : limit_(limit),
      on_hang_(std::move(on_hang)),
      watched_(gettid()),
      thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Watchdog::Arm(std::size_t step) {
  const std::chrono::nanoseconds waited = Waited();
  {
    const std::lock_guard lock(mutex_);
    armed_ = true;
    step_ = step;
    armed_at_ = std::chrono::steady_clock::now();
    waited_at_arm_ = waited;
  }
  wake_.notify_one();
}

void Watchdog::Disarm() {
  const std::lock_guard lock(mutex_);
  armed_ = false;
}

std::chrono::nanoseconds Watchdog::Waited() const {
  // The thread's time on a processor and waiting for one, in nanoseconds;
  // without scheduler statistics every step counts in full.
  std::ifstream statistics("/proc/self/task/" + std::to_string(watched_) + "/schedstat");
  long long running = 0;
  long long waiting = 0;
  if (!(statistics >> running >> waiting)) return {};
  return std::chrono::nanoseconds(waiting);
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (!armed_) {
      wake_.wait(lock);
      continue;
    }
    wake_.wait_for(lock, kLookEvery);
    if (!armed_ || stop_) continue;
    const auto taken = std::chrono::steady_clock::now() - armed_at_ - (Waited() - waited_at_arm_);
    if (taken > limit_) on_hang_(step_);
  }
}

}  // namespace shrink::monkey
