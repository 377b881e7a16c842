// Reading a text as the window's boxes read it: every kind of line break is
// one "\r\n" in a multi-line box, and a one-line box keeps its text.
#include "filters/box_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace shrink {
namespace {

struct Case {
  const char* name;
  std::string_view pasted;
  std::string_view read;
};

TEST(AsMultiLineBoxReadsTest, EveryLineBreakReadsAsOne) {
  constexpr Case kCases[] = {
      {"no break", "001 002", "001 002"},
      {"\\r\\n stays one break", "001\r\n002", "001\r\n002"},
      {"lone \\n", "001\n002", "001\r\n002"},
      {"lone \\r", "001\r002", "001\r\n002"},
      {"U+2028",
       "001\xe2\x80\xa8"
       "002",
       "001\r\n002"},
      {"U+2029",
       "001\xe2\x80\xa9"
       "002",
       "001\r\n002"},
      {"\\r\\r\\n is two breaks", "1\r\r\n2", "1\r\n\r\n2"},
      {"\\n\\r is two breaks", "1\n\r2", "1\r\n\r\n2"},
      {"\\r\\n kept around a break rewritten", "1\r\n2\n3\r\n4", "1\r\n2\r\n3\r\n4"},
      {"breaks at both ends", "\n1\r", "\r\n1\r\n"},
      {"other U+20xx characters stay",
       "1\xe2\x80\xa7\xe2\x80\xaa"
       "2",
       "1\xe2\x80\xa7\xe2\x80\xaa"
       "2"},
      {"a lead byte cut short at the end stays", "1\xe2\x80", "1\xe2\x80"},
      {"NUL and tabs stay", std::string_view("1\0\t2", 4), std::string_view("1\0\t2", 4)},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(AsMultiLineBoxReads(c.pasted), c.read) << c.name;
    EXPECT_EQ(AsBoxReads(BoxKind::kList, c.pasted), c.read) << c.name;
  }
}

TEST(AsBoxReadsTest, OneLineBoxesKeepTheirText) {
  for (const BoxKind kind : {BoxKind::kDigits, BoxKind::kBoldGroup}) {
    EXPECT_EQ(AsBoxReads(kind, "12\n3\xe2\x80\xa8"), "12\n3\xe2\x80\xa8");
  }
}

// Reading a text and counting it agree: every break the count sees becomes
// one "\r\n", so a text takes as much of a box before reading as after.
TEST(SizeAsShownTest, CountsWhatTheBoxReads) {
  struct SizeCase {
    const char* name;
    std::string_view text;
    std::size_t characters;
    std::size_t line_breaks;
  };
  constexpr SizeCase kCases[] = {
      {"empty", "", 0, 0},
      {"digits", "123", 3, 0},
      {"\\r\\n is one character", "1\r\n2", 3, 1},
      {"lone \\r and \\n", "1\r2\n", 4, 2},
      {"U+2028 is a break",
       "1\xe2\x80\xa8"
       "2",
       3, 1},
      {"U+2029 is a break",
       "1\xe2\x80\xa9"
       "2",
       3, 1},
      {"other U+20xx is not", "1\xe2\x80\xa7", 2, 0},
      {"a Chinese character is one unit", "\xe5\x8f\xb7", 1, 0},
      {"an emoji is two units", "\xf0\x9f\x98\x80", 2, 0},
  };
  for (const SizeCase& c : kCases) {
    const ShownSize before = SizeAsShown(c.text);
    EXPECT_EQ(before.characters, c.characters) << c.name;
    EXPECT_EQ(before.line_breaks, c.line_breaks) << c.name;
    const ShownSize after = SizeAsShown(AsMultiLineBoxReads(c.text));
    EXPECT_EQ(after.characters, c.characters) << c.name;
    EXPECT_EQ(after.line_breaks, c.line_breaks) << c.name;
  }
}

}  // namespace
}  // namespace shrink
