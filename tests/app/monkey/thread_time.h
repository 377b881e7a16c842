// Time as a step of the user-interface thread takes it: what passes while
// the thread runs or sleeps, leaving out its waits for a processor. On a
// shared machine, at low priority, a thread can wait many times longer than
// it runs; neither a hang nor the cost of an action should count that.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace shrink::monkey {

class ThreadClock {
 public:
  // Times the calling thread; other threads may read the clock.
  ThreadClock();

  void Start();
  // Since Start(), without the waits for a processor (with them where the
  // system keeps no scheduler statistics).
  [[nodiscard]] std::chrono::nanoseconds Elapsed() const;

 private:
  [[nodiscard]] std::chrono::nanoseconds Waited() const;

  pid_t thread_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::nanoseconds waited_at_start_{};
};

}  // namespace shrink::monkey
