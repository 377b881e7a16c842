// Scheme files on the disk: a save replaces the earlier file whole or not at
// all, whatever goes wrong, and leaves no temporary file behind.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "schemes/scheme.h"
#include "tests/support/failing_disk.h"
#include "tests/support/scratch_folder.h"

namespace shrink {
namespace {

namespace fs = std::filesystem;

using test_support::ReadAll;
using test_support::ScratchFolder;

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// next line runs.
void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A scheme with a name and one last_three panel: two texts, one of them split by "\r\n", and a
// tolerance.
Scheme SmallScheme() {
  Scheme scheme;
  scheme.name = "新的";
  scheme.panels["last_three"].texts = {{"定胆码", "123"}, {"保留直选大底", "001 002\r\n003"}};
  scheme.panels["last_three"].tolerance = ToleranceSettings{{"定胆码"}, 0, 1};
  return scheme;
}

// What a save throws, or a note that it did not.
std::string SaveRefusal(const fs::path& file, const Scheme& scheme) {
  // Only SchemeError is caught. Any other exception leaves the test.
  try {
    SaveSchemeFile(file, scheme);
  } catch (const SchemeError& error) {
    return error.what();
  }
  return "(saved)";
}

std::string LoadRefusal(const fs::path& file) {
  // The loaded scheme is thrown away, since only a refusal matters here.
  try {
    (void)LoadSchemeFile(file);
  } catch (const SchemeError& error) {
    return error.what();
  }
  return "(loaded)";
}

// The expected message for a failed save: the path in quotes, then a full-width colon and the
// reason.
std::string CannotSave(const fs::path& file, std::string_view reason) {
  return "无法保存方案文件 “" + file.string() + "”：" + std::string(reason);
}

// The earlier content. After a failed save, the file must still hold these bytes exactly.
constexpr std::string_view kEarlier = "{\"format\": \"numshrink-scheme\", \"version\": 1}\n";

TEST(SaveSchemeFileTest, WritesWhatLoads) {
  const ScratchFolder folder;
  const fs::path file = folder / "每日.json";
  SaveSchemeFile(file, SmallScheme());
  EXPECT_EQ(ReadAll(file), FormatScheme(SmallScheme()));
  EXPECT_EQ(LoadSchemeFile(file), SmallScheme());
  // The folder holds only the saved file, so no temporary file is left.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"每日.json"});

  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  // The umask can only be read by setting it, so it is put back at once. A new file should get
  // 0666 minus the umask; for example, umask 022 gives 0644.
  const mode_t umask_now = ::umask(0);
  ::umask(umask_now);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~umask_now) << "a new file as any other";
}

TEST(SaveSchemeFileTest, ReplacesTheEarlierFileKeepingItsPermissions) {
  const ScratchFolder folder;
  const fs::path file = folder / "s.json";
  WriteFile(file, std::string(kEarlier));
  // The earlier file is made 0600. The save must keep that mode rather than give a new file's
  // default.
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  SaveSchemeFile(file, SmallScheme());
  EXPECT_EQ(ReadAll(file), FormatScheme(SmallScheme()));
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"s.json"});
}

// A save through a link replaces the file it leads to, in that file's folder,
// and keeps the link: a relative link, an absolute one, a link to a link,
// and a link to a file not yet there.
TEST(SaveSchemeFileTest, ThroughASymbolicLink) {
  const ScratchFolder folder;
  fs::create_directory(folder / "kept");
  fs::create_directory(folder / "links");
  WriteFile(folder / "kept" / "s.json", std::string(kEarlier));
  ASSERT_EQ(::chmod((folder / "kept" / "s.json").c_str(), 0600), 0);
  fs::create_symlink("../kept/s.json", folder / "links" / "relative.json");
  fs::create_symlink(folder / "kept" / "s.json", folder / "links" / "absolute.json");
  fs::create_symlink("relative.json", folder / "links" / "chained.json");
  fs::create_symlink("../kept/new.json", folder / "links" / "dangling.json");

  // The target is rewritten before each save, so each link starts from the earlier content and its
  // 0600 mode.
  for (const char* link : {"relative.json", "absolute.json", "chained.json"}) {
    WriteFile(folder / "kept" / "s.json", std::string(kEarlier));
    SaveSchemeFile(folder / "links" / link, SmallScheme());
    EXPECT_TRUE(fs::is_symlink(folder / "links" / link)) << link;
    EXPECT_EQ(ReadAll(folder / "kept" / "s.json"), FormatScheme(SmallScheme())) << link;
    struct stat status {};
    ASSERT_EQ(::stat((folder / "kept" / "s.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u) << link;
  }
  // The dangling link leads to ../kept/new.json, so the save creates that file and leaves the link
  // as it is.
  SaveSchemeFile(folder / "links" / "dangling.json", SmallScheme());
  EXPECT_EQ(ReadAll(folder / "kept" / "new.json"), FormatScheme(SmallScheme()));
  EXPECT_TRUE(fs::is_symlink(folder / "links" / "dangling.json"));
  // No temporary file is left in either folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kept"), {}), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "links"), {}), 4);
}

TEST(SaveSchemeFileTest, WhereNothingCanBeWritten) {
  const ScratchFolder folder;
  WriteFile(folder / "a file", "mine");
  fs::create_directory(folder / "a folder");
  WriteFile(folder / "a folder" / "inside", "also mine");
  WriteFile(folder / "s.json", std::string(kEarlier));
  Scheme not_a_scheme;
  // A last_two panel holding a condition that belongs to last_three. It is refused with the same
  // save message as a disk failure.
  not_a_scheme.panels["last_two"].texts = {{"定胆码", "1"}};
  struct Case {
    const char* name;
    fs::path file;
    Scheme scheme;
    std::string reason;
  };
  const Case kCases[] = {
      {"a path inside a file", folder / "a file" / "s.json", SmallScheme(),
       "路径中有一项不是文件夹"},
      {"a folder that does not exist", folder / "none" / "s.json", SmallScheme(),
       "文件或文件夹不存在"},
      {"a folder where the file should be", folder / "a folder", SmallScheme(),
       "这是文件夹，不是文件"},
      {"a scheme no file may hold", folder / "s.json", not_a_scheme,
       "“last_two” 中有未知的条件 “定胆码”，它是 “last_three” 的条件"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SaveRefusal(c.file, c.scheme), CannotSave(c.file, c.reason)) << c.name;
  }
  // Everything as it was, and no temporary file anywhere.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a file", "a folder", "s.json"}));
  EXPECT_EQ(ReadAll(folder / "a file"), "mine");
  EXPECT_EQ(ReadAll(folder / "a folder" / "inside"), "also mine");
  // The folder named as the file still holds its one entry.
  EXPECT_EQ(fs::directory_iterator(folder / "a folder")->path().filename(), "inside");
  EXPECT_EQ(ReadAll(folder / "s.json"), kEarlier);
}

TEST(SaveSchemeFileTest, IntoAReadOnlyFolder) {
  const ScratchFolder folder;
  const fs::path file = folder / "s.json";
  WriteFile(file, std::string(kEarlier));
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  const test_support::WithoutPermissionOverride as_a_user;
  // The probe tries to create a file in the 0555 folder. If that works (as it can for a privileged
  // process), no permission refusal could happen, so the test is skipped.
  if (const int probe = ::open((folder / "probe").c_str(), O_WRONLY | O_CREAT, 0644); probe >= 0) {
    ::close(probe);
    ::unlink((folder / "probe").c_str());
    GTEST_SKIP() << "this process writes into a read-only folder all the same";
  }
  EXPECT_EQ(SaveRefusal(file, SmallScheme()), CannotSave(file, "没有权限"));
  EXPECT_EQ(ReadAll(file), kEarlier);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"s.json"});
}

// A full disk, as a limit on the size of the files this process may write:
// the write fails with EFBIG part-way through. In a child process, so the
// limit binds nothing else.
TEST(SaveSchemeFileTest, OntoAFullDisk) {
  const ScratchFolder folder;
  const fs::path file = folder / "s.json";
  WriteFile(file, std::string(kEarlier));
  Scheme big = SmallScheme();
  big.panels["last_three"].texts["删除直选大底"] = std::string(100'000, '7');

  // The size limit is set in a child process, so it binds only the child.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // A soft and hard limit of 4096 bytes. The 100,000-byte text forces the write past it.
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    // The child reports by its exit code alone and leaves through _exit.
    const std::string refusal = SaveRefusal(file, big);
    ::_exit(refusal == CannotSave(file, "文件过大") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // A child that does not exit normally fails the ASSERT_TRUE above.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused for the file size, 3: no limit set";
  // The parent checks that the earlier file is untouched and that no temporary file is left.
  EXPECT_EQ(ReadAll(file), kEarlier);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"s.json"});
}

// Another program reading or writing the earlier file keeps it: the save
// puts a new file under the name, and the earlier one lives on for as long
// as the other program holds it.
TEST(SaveSchemeFileTest, OverAFileAnotherProgramHoldsOpen) {
  const ScratchFolder folder;
  const fs::path file = folder / "s.json";
  WriteFile(file, std::string(kEarlier));
  // The file is held once by a reader and once by a writer.
  for (const int mode : {O_RDONLY, O_RDWR}) {
    WriteFile(file, std::string(kEarlier));
    const int held = ::open(file.c_str(), mode);
    ASSERT_GE(held, 0);
    EXPECT_EQ(SaveRefusal(file, SmallScheme()), "(saved)");
    EXPECT_EQ(ReadAll(file), FormatScheme(SmallScheme()));
    // The read asks for 10 bytes more than the earlier content, so a longer file would show.
    std::string seen(kEarlier.size() + 10, '\0');
    // pread through the held descriptor reads the file that was open before the save, not the one
    // now under the name.
    const ssize_t got = ::pread(held, seen.data(), seen.size(), 0);
    ::close(held);
    ASSERT_GE(got, 0);
    seen.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(seen, kEarlier) << "the holder's file changed";
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"s.json"});
}

TEST(LoadSchemeFileTest, Refusals) {
  const ScratchFolder folder;
  WriteFile(folder / "empty.json", "");
  {
    // Sparse: no disk space taken.
    const int fd = ::open((folder / "huge.json").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // 600 MiB is past 536870912 bytes, which is 512 MiB.
    ASSERT_EQ(::ftruncate(fd, off_t{600} * 1024 * 1024), 0);
    ::close(fd);
  }
  struct Case {
    const char* name;
    fs::path file;
    std::string message_start;
    std::string reason;
  };
  // A file that cannot be read, or is too big, begins with 无法读取方案文件. An empty file was read, so
  // only its content is refused, and its message begins with 方案文件.
  const Case kCases[] = {
      {"no such file", folder / "none.json", "无法读取方案文件 “", "文件或文件夹不存在"},
      {"a folder", folder.path(), "无法读取方案文件 “", "这是文件夹，不是文件"},
      {"too big to be a scheme", folder / "huge.json", "无法读取方案文件 “",
       "超过 536870912 字节，不是 numshrink 方案文件"},
      {"empty", folder / "empty.json", "方案文件 “", "文件是空的"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LoadRefusal(c.file), c.message_start + c.file.string() + "”：" + c.reason) << c.name;
  }
}

}  // namespace
}  // namespace shrink
