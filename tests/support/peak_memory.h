// How far the memory the test program holds rose during an action: the
// highest resident size seen from construction on, less the size at
// construction, in megabytes. A thread samples the resident size every
// millisecond, so no kernel peak mark has to be reset: writing
// /proc/self/clear_refs, which resets it, is refused in many containers.
// An action that builds a document of tens of megabytes holds it for far
// longer than a millisecond.
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <stop_token>
#include <thread>

namespace shrink::test_support {

// AddressSanitizer pads every block, shadows the heap and keeps freed
// blocks in quarantine for a while: the same action holds several times
// the memory there (a 100,000-line paste rose 14 MB plain, 71 MB under it).
// A bound set for the plain build is scaled by this much.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHRINK_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SHRINK_TEST_UNDER_ASAN)
inline constexpr long kSanitizerMemoryFactor = 8;
#else
inline constexpr long kSanitizerMemoryFactor = 1;
#endif

// `megabytes` for a plain build, scaled for a sanitized one.
[[nodiscard]] constexpr long AllowedMegabytes(long megabytes) {
  return megabytes * kSanitizerMemoryFactor;
}

class PeakMemory {
 public:
  PeakMemory()
      : start_(ResidentKilobytes()), peak_(start_), sampler_([this](std::stop_token stop) {
          while (!stop.stop_requested()) {
            Sample();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}

  [[nodiscard]] long RiseMegabytes() {
    Sample();
    return (peak_.load() - start_) / 1024;
  }

 private:
  // The resident size now, from the second field of /proc/self/statm (pages).
  static long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
  }

  void Sample() {
    const long now = ResidentKilobytes();
    long peak = peak_.load();
    while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
    }
  }

  const long start_;
  std::atomic<long> peak_;
  std::jthread sampler_;  // declared last: it starts once the sizes are set
};

}  // namespace shrink::test_support
