#include "tests/app/monkey/watchdog.h"

#include <utility>

namespace shrink::monkey {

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
    deadline_ = std::chrono::steady_clock::now() + limit_;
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
    const std::size_t step = step_;
    const auto deadline = deadline_;
    wake_.wait_until(lock, deadline);
    if (armed_ && step_ == step && deadline_ == deadline &&
        std::chrono::steady_clock::now() >= deadline) {
      on_hang_(step);
    }
  }
}

}  // namespace shrink::monkey
