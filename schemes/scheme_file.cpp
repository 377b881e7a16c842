// Scheme files on the disk. A save never overwrites the file in place: it
// writes a new file in the same folder and renames it over the old one, which
// the system does at once, so a crash, a full disk or a refused write leaves
// either the earlier file or the new one, each whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "numbers/read_at_most.h"
#include "numbers/system_reason.h"
#include "schemes/scheme.h"
#include "schemes/scheme_rules.h"

namespace shrink {
namespace {

std::string TooLong() {
  return "超过 " + std::to_string(kSchemeFileByteLimit) + " 字节，不是 numshrink 方案文件";
}

[[noreturn]] void CannotRead(const std::filesystem::path& file, const std::string& reason) {
  throw SchemeError("无法读取方案文件 " + Quoted(file.string()) + "：" + reason);
}

[[noreturn]] void CannotSave(const std::filesystem::path& file, const std::string& reason) {
  throw SchemeError("无法保存方案文件 " + Quoted(file.string()) + "：" + reason);
}

// A descriptor closed when it goes out of scope, unless closed before.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

// The new file of a save: created beside the target under a name no other
// file has, and removed again unless it was renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& folder) {
    std::random_device random;
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      std::string name = ".numshrink-save-";
      for (int i = 0; i < 12; ++i) name += kLetters[random() % kLetters.size()];
      path_ = folder / (name + ".tmp");
      // 0666 less the umask, as any new file; O_EXCL never opens another's file.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    open_error_ = fd_ < 0 ? errno : 0;
    created_ = fd_ >= 0;
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !renamed_) ::unlink(path_.c_str());
  }

  [[nodiscard]] int fd() const { return fd_; }
  // Why the file could not be created, when fd() is negative.
  [[nodiscard]] int open_error() const { return open_error_; }

  // Closes the file; the error number of a failed close, or 0.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

  // Renames the file over `target`; the error number of a failure, or 0.
  int RenameOver(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  int open_error_ = 0;
  bool created_ = false;
  bool renamed_ = false;
};

// Writes all of `bytes`; the error number of a failed write, or 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The file a save of `file` writes: `file` itself, or, when it is a symbolic
// link, the file it leads to (through every link on the way), so that the
// link stays and the file the user meant is the one saved, as editors do. A
// link that leads nowhere is saved as the file it names.
std::filesystem::path SaveTarget(const std::filesystem::path& file) {
  // As many links as the system follows before it gives up (ELOOP).
  constexpr int kLinkLimit = 40;
  std::filesystem::path target = file;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    if (links == kLinkLimit) CannotSave(file, SystemReason(ELOOP));
    std::error_code error;
    const std::filesystem::path leads_to = std::filesystem::read_symlink(target, error);
    if (error) CannotSave(file, SystemReason(error));
    target = leads_to.is_absolute() ? leads_to : target.parent_path() / leads_to;
  }
}

}  // namespace

Scheme LoadSchemeFile(const std::filesystem::path& file) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) CannotRead(file, SystemReason(errno));
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) CannotRead(file, SystemReason(errno));
  if (S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) > kSchemeFileByteLimit) {
    CannotRead(file, TooLong());
  }
  const std::optional<std::string> bytes =
      ReadAtMost(kSchemeFileByteLimit, [&fd, &file](char* buffer, std::size_t size) {
        for (;;) {
          const ssize_t got = ::read(fd.get(), buffer, size);
          if (got >= 0) return static_cast<std::size_t>(got);
          if (errno != EINTR) CannotRead(file, SystemReason(errno));
        }
      });
  if (!bytes) CannotRead(file, TooLong());
  return ParseScheme(*bytes, file.string());
}

void SaveSchemeFile(const std::filesystem::path& file, const Scheme& scheme) {
  if (const std::string problem = schemes::SchemeProblem(scheme); !problem.empty()) {
    CannotSave(file, problem);
  }
  const std::string bytes = schemes::FormatCheckedScheme(scheme);
  const std::filesystem::path target = SaveTarget(file);
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

  TemporaryFile temporary(folder);
  if (temporary.fd() < 0) CannotSave(file, SystemReason(temporary.open_error()));
  // A scheme kept private stays private when saved again.
  if (struct stat earlier{}; ::stat(target.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode)) {
    // Some file systems (FAT) take no permissions; the save goes on without.
    (void)::fchmod(temporary.fd(), earlier.st_mode & 07777);
  }
  if (const int error = WriteAll(temporary.fd(), bytes); error != 0) {
    CannotSave(file, SystemReason(error));
  }
  if (::fsync(temporary.fd()) != 0) CannotSave(file, SystemReason(errno));
  if (const int error = temporary.Close(); error != 0) CannotSave(file, SystemReason(error));
  if (const int error = temporary.RenameOver(target); error != 0)
    CannotSave(file, SystemReason(error));

  // The rename is made durable too. It has happened whatever this says: the
  // file under its name is the new one, whole, and a failure here could at
  // worst bring back the earlier one after a crash, so it is not reported.
  Descriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_fd.get() >= 0) (void)::fsync(folder_fd.get());
}

}  // namespace shrink
