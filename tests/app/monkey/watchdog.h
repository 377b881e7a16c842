// Catches an action that never ends: a thread of its own watches while a
// step is armed and, when the step outlasts its limit, calls on_hang there
// (the user-interface thread is the one that hangs, so nothing can be asked
// of it). on_hang reports and ends the process.
//
// The limit counts the time the step's thread runs or sleeps, not the time
// it waits for a processor (thread_time.h): at low priority on a busy
// machine a step can wait many times longer than it runs, and that is no
// hang of the program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/app/monkey/thread_time.h"

namespace shrink::monkey {

class Watchdog {
 public:
  // To be made on the thread whose steps it watches.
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
  ThreadClock clock_;
  std::thread thread_;
};

}  // namespace shrink::monkey
