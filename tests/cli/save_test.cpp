// numshrink-cli save: a saved scheme runs again as it was given, and a save
// that cannot finish (a read-only folder, a full disk, refused settings)
// says so, exits 1 and leaves the earlier file exactly as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace shrink {
namespace {

namespace fs = std::filesystem;
using test_support::Ran;
using test_support::ReadAll;
using test_support::RunCli;
using test_support::ScratchFolder;

constexpr std::string_view kEarlier =
    R"({"format": "numshrink-scheme", "version": 1, "last_three": {"定胆码": "7"}})";

std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(SaveTest, ASavedSchemeRunsAsItWasGiven) {
  const ScratchFolder folder;
  const std::string scheme = folder.Write("scheme.json", kEarlier);
  const Ran saved =
      RunCli({"save", scheme, "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3",
              "--set", "保留十位=1", "--tick", "定百位", "--min", "1", "--max", "1"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(saved.out, "");
  EXPECT_EQ(saved.err, "");

  const Ran three = RunCli({"run", scheme, "--panel", "three"});
  EXPECT_EQ(three.out, "123\n计1注\n") << three.err;
  const Ran tolerant = RunCli({"tolerant", scheme, "--panel", "three"});
  EXPECT_EQ(tolerant.out, "023 223 323 423 523 623 723 823 923\n计9注\n") << tolerant.err;
  const Ran two = RunCli({"run", scheme, "--panel", "two"});
  EXPECT_EQ(two.out, "10 11 12 13 14 15 16 17 18 19\n计10注\n") << two.err;
  EXPECT_EQ(FileNames(folder.path()), std::set<std::string>{"scheme.json"});
}

TEST(SaveTest, ADashWritesTheSchemeToStandardOutput) {
  const Ran saved = RunCli({"save", "-", "--set-file", "保留直选大底=-"}, "007\n008\r009");
  ASSERT_EQ(saved.status, 0) << saved.err;
  const Ran run = RunCli({"run", "-"}, saved.out);
  EXPECT_EQ(run.out, "007 008 009\n计3注\n") << run.err;
}

// Runs `args` and expects a failure told on standard error with nothing on
// standard output, the earlier scheme byte for byte and no file left behind.
void ExpectRefusedSave(const std::string& name, const std::vector<std::string>& args,
                       const std::vector<std::string>& prefix, const fs::path& folder,
                       const std::string& earlier) {
  const std::set<std::string> before = FileNames(folder);
  const Ran ran = RunCli(args, "", prefix);
  EXPECT_EQ(ran.status, 1) << name << "\n" << ran.err;
  EXPECT_EQ(ran.out, "") << name;
  EXPECT_NE(ran.err.find("numshrink-cli: "), std::string::npos) << name << ": " << ran.err;
  EXPECT_EQ(ReadAll(folder / "earlier.json"), earlier) << name;
  EXPECT_EQ(FileNames(folder), before) << name;
}

// A save over a symbolic link writes the file it leads to and keeps the link.
TEST(SaveTest, ThroughASymbolicLink) {
  const ScratchFolder folder;
  fs::create_directory(folder.path() / "kept");
  const std::string target = ScratchFolder::WriteAt(folder.path() / "kept" / "s.json", kEarlier);
  const fs::path link = folder.path() / "link.json";
  fs::create_symlink("kept/s.json", link);

  const Ran saved = RunCli(
      {"save", link.string(), "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(RunCli({"run", target}).out, "123\n计1注\n");
  EXPECT_EQ(FileNames(folder.path() / "kept"), std::set<std::string>{"s.json"});
}

TEST(SaveTest, ReadOnlyFolderKeepsTheEarlierFile) {
  const ScratchFolder folder;
  const fs::path locked = folder.path() / "locked";
  fs::create_directory(locked);
  const std::string earlier = ScratchFolder::WriteAt(locked / "earlier.json", kEarlier);
  // The superuser writes anywhere: the save then runs as nobody, who may
  // enter the folders but not write in them.
  std::vector<std::string> prefix;
  if (::geteuid() == 0) {
    prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
  }
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  ExpectRefusedSave("read-only folder", {"save", earlier, "--set", "定胆码=1"}, prefix, locked,
                    std::string(kEarlier));
  fs::permissions(locked, fs::perms::owner_all);
}

TEST(SaveTest, FullDiskKeepsTheEarlierFile) {
  const ScratchFolder folder;
  const std::string earlier = folder.Write("earlier.json", kEarlier);
  std::string base;
  for (int n = 0; n < 1000; ++n) base += std::to_string(1000 + n).substr(1) + "\n";
  const std::string list = folder.Write("base.txt", base);
  // Files of at most 1000 bytes: the scheme of 4000 does not fit, the message does.
  ExpectRefusedSave("full disk", {"save", earlier, "--set-file", "保留直选大底=" + list},
                    {"prlimit", "--fsize=1000"}, folder.path(), std::string(kEarlier));
}

TEST(SaveTest, RefusedSettingsKeepTheEarlierFile) {
  const ScratchFolder folder;
  const std::string earlier = folder.Write("earlier.json", kEarlier);
  ExpectRefusedSave("ticked box not filled",
                    {"save", earlier, "--set", "定百位=1", "--tick", "定十位"}, {}, folder.path(),
                    std::string(kEarlier));
  ExpectRefusedSave("digit box too long", {"save", earlier, "--set", "定百位=01234567890"}, {},
                    folder.path(), std::string(kEarlier));
  ExpectRefusedSave("no such folder",
                    {"save", (folder.path() / "none" / "s.json").string(), "--set", "定百位=1"}, {},
                    folder.path(), std::string(kEarlier));
}

// On Linux a file held open does not stop a save: the new scheme takes the
// file's name, and whoever holds the earlier file goes on reading it whole,
// never a half-written one.
TEST(SaveTest, AFileHeldOpenStaysWholeForItsReader) {
  const ScratchFolder folder;
  const std::string scheme = folder.Write("scheme.json", kEarlier);
  std::ifstream held(scheme, std::ios::binary);
  ASSERT_TRUE(held.is_open());
  const Ran saved = RunCli({"save", scheme, "--set", "定百位=1"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(held), {}), kEarlier);
  const Ran run = RunCli({"run", scheme});
  EXPECT_EQ(run.out.substr(0, 12), "100 101 102 ") << run.err;
  EXPECT_EQ(run.out.substr(run.out.size() - 11), "\n计100注\n");
}

}  // namespace
}  // namespace shrink
