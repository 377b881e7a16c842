// The system's reasons for a failed file operation, told in Chinese.
#include "numbers/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <string>

namespace shrink {
namespace {

TEST(SystemReasonTest, TheCommonReasonsInWords) {
  struct Case {
    const char* name;
    int error;
    const char* reason;
  };
  constexpr Case kCases[] = {
      {"no such file", ENOENT, "文件或文件夹不存在"},
      {"no permission", EACCES, "没有权限"},
      {"a folder", EISDIR, "这是文件夹，不是文件"},
      {"a disk full", ENOSPC, "磁盘已满"},
      {"read-only", EROFS, "文件系统是只读的"},
      {"a file past the size limit", EFBIG, "文件过大"},
      {"a number without words", 4095, "系统错误（错误号 4095）"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SystemReason(c.error), c.reason) << c.name;
    EXPECT_EQ(SystemReason(std::error_code(c.error, std::generic_category())), c.reason) << c.name;
    EXPECT_EQ(SystemReason(std::error_code(c.error, std::system_category())), c.reason) << c.name;
  }
}

// Whatever the number, no reason is the system's English: no Latin letter.
TEST(SystemReasonTest, NoReasonInEnglish) {
  for (int error = 0; error < 200; ++error) {
    const std::string reason = SystemReason(error);
    for (const char c : reason) {
      EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << error << ": " << reason;
    }
  }
}

// An error code as the file system library gives it, and one of another
// category, told by its number in Chinese: the category's name is English.
TEST(SystemReasonTest, ErrorCodes) {
  std::error_code missing;
  (void)std::filesystem::file_size("/nonexistent-numshrink-folder/s.json", missing);
  EXPECT_EQ(SystemReason(missing), "文件或文件夹不存在");
  const std::error_code other = std::make_error_code(std::future_errc::no_state);
  EXPECT_EQ(SystemReason(other), "程序库错误（错误号 " + std::to_string(other.value()) + "）");
}

}  // namespace
}  // namespace shrink
