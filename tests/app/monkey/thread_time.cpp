/*
 * Measures a thread's time as steady-clock time minus its waits for a processor, read from the
 * kernel's per-thread schedstat file. Start records both the clock and the waits so far, and
 * Elapsed subtracts only the waits since then.
 */
#include "tests/app/monkey/thread_time.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace shrink::monkey {

// The id is the constructing thread's, so another thread calling Elapsed still reads the
// statistics of the thread that made the clock.
ThreadClock::ThreadClock() : thread_(gettid()) { Start(); }

void ThreadClock::Start() {
  waited_at_start_ = Waited();
  started_ = std::chrono::steady_clock::now();
}

std::chrono::nanoseconds ThreadClock::Elapsed() const {
  return std::chrono::steady_clock::now() - started_ - (Waited() - waited_at_start_);
}

std::chrono::nanoseconds ThreadClock::Waited() const {
  // The thread's nanoseconds on a processor and waiting for one.
  std::ifstream statistics("/proc/self/task/" + std::to_string(thread_) + "/schedstat");
  long long running = 0;
  long long waiting = 0;
  // An unreadable file gives zero waits at Start and at Elapsed alike, so Elapsed falls back to
  // plain steady-clock time.
  if (!(statistics >> running >> waiting)) return {};
  return std::chrono::nanoseconds(waiting);
}

}  // namespace shrink::monkey
