// Catches an action that never ends: a thread of its own waits while a step
// is armed and, when the step outlasts its deadline, calls on_hang there (the
// user-interface thread is the one that hangs, so nothing can be asked of
// it). on_hang reports and ends the process.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

namespace shrink::monkey {

class Watchdog {
 public:
  Watchdog(std::chrono::milliseconds limit, std::function<void(std::size_t step)> on_hang);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Step `step` starts now and must end within the limit.
  void Arm(std::size_t step);
  void Disarm();

 private:
  void Watch();

  const std::chrono::milliseconds limit_;
  const std::function<void(std::size_t)> on_hang_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool armed_ = false;
  bool stop_ = false;
  std::size_t step_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

}  // namespace shrink::monkey
