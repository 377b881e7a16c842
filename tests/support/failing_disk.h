// A read-only folder and a full disk as a save meets them, made within the
// test process so that a window under test meets them too.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace shrink::test_support {

// The superuser writes into a read-only folder all the same, by the
// capability that overrides file permissions. While this lives, the calling
// thread goes without it, as any other user does; the capability stays
// permitted and comes back at the end. Capabilities belong to a thread:
// the save under test must run on this one.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    lowered[0].effective &= ~(1U << CAP_DAC_READ_SEARCH);
    lowered_ = ::syscall(SYS_capset, &header, lowered) == 0;
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
  ~WithoutPermissionOverride() {
    if (!lowered_) return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    ::syscall(SYS_capset, &header, saved_);
  }

 private:
  __user_cap_data_struct saved_[2] = {};
  bool lowered_ = false;
};

// A disk with `bytes` free, as a limit on the size of the files this
// process writes: a write past it fails with EFBIG (the signal it would
// raise is ignored meanwhile). The process's own limit: nothing else may
// write a large file while this lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved_.rlim_max};
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!set_) std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    if (!set_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

  [[nodiscard]] bool Set() const { return set_; }

 private:
  rlimit saved_{};
  void (*old_handler_)(int) = SIG_DFL;
  bool set_ = false;
};

}  // namespace shrink::test_support
