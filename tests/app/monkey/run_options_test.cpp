// The lists of actions a report prints and --keep reads back.
#include "tests/app/monkey/run_options.h"

#include <gtest/gtest.h>

#include <QString>

namespace shrink::monkey {
namespace {

// One list in both forms: `text` is what FormatIndices must write for `indices`, and what
// ParseIndices must read back into them.
struct Case {
  const char* name;
  const char* text;
  std::vector<std::size_t> indices;
};

const Case kCases[] = {
    {"nothing", "", {}},
    {"one", "7", {7}},
    {"single actions", "3,17", {3, 17}},
    {"a range", "40-43", {40, 41, 42, 43}},
    {"both", "0,3,17,40-43,99", {0, 3, 17, 40, 41, 42, 43, 99}},
};

// Both directions are checked on every case, so each text must already be in the folded form that
// FormatIndices writes.
TEST(RunOptionsTest, IndicesReadBackAsWritten) {
  for (const Case& c : kCases) {
    EXPECT_EQ(FormatIndices(c.indices), c.text) << c.name;
    EXPECT_EQ(ParseIndices(QString::fromUtf8(c.text)), c.indices) << c.name;
  }
}

// Covers a non-number, a reversed range, two dashes, a missing start, and a bad part after a good
// one.
TEST(RunOptionsTest, IndicesAreRefusedWhenMalformed) {
  for (const char* text : {"x", "3-1", "1-2-3", "-4", "5,a"}) {
    EXPECT_EQ(ParseIndices(QString::fromUtf8(text)), std::nullopt) << text;
  }
}

// Also checks that a name with no value and an unknown name each leave a non-empty error.
TEST(RunOptionsTest, KeptActionsAreDrawnAsFarAsTheLastOfThem) {
  const ParsedOptions parsed =
      ParseOptions({"numshrink_monkey", "--seed", "12", "--actions", "10", "--keep", "3,40"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.seed, 12u);
  EXPECT_EQ(parsed.options.actions, 41u);
  EXPECT_EQ(parsed.options.keep, (std::vector<std::size_t>{3, 40}));
  EXPECT_NE(ParseOptions({"numshrink_monkey", "--seed"}).error, "");
  EXPECT_NE(ParseOptions({"numshrink_monkey", "--colour", "red"}).error, "");
}

}  // namespace
}  // namespace shrink::monkey
