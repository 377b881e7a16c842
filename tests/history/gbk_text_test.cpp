// GBK read as Python's 'gbk' codec reads it with errors='replace': the
// independent reading that a draw file's text is checked against.
#include "history/gbk_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace shrink {
namespace {

// A named input and the UTF-8 text expected from reading it.
struct Case {
  const char* name;
  std::string_view bytes;
  std::string_view utf8;
};

TEST(GbkTextTest, ReadsGbkAsPythonsCodecDoes) {
  // Each byte or pair that stands for nothing becomes one U+FFFD. Whether a trail byte is then
  // read again on its own differs case by case: an ASCII byte after a lead, and 0x7F after 0x81,
  // are read afresh. 0xA0 after 0xA2 is not a usable lead either, so it becomes a second U+FFFD.
  constexpr Case kCases[] = {
      {"ASCII", "2024144,8,1,6", "2024144,8,1,6"},
      {"GB2312 characters", "\xC6\xDA\xBA\xC5", "期号"},
      {"the wide comma", "\xA3\xAC", "，"},
      {"the ideographic space", "\xA1\xA1", "\u3000"},
      {"the first code, from GBK's own part", "\x81\x40", "丂"},
      {"0x80 stands for nothing",
       "\x80"
       "1",
       "\uFFFD"
       "1"},
      {"0xFF stands for nothing", "\xFF\xC6\xDA", "\uFFFD期"},
      {"a lead byte at the end", "1\xC6", "1\uFFFD"},
      {"a lead byte before ASCII: the ASCII byte is read afresh",
       "\xC6"
       "1",
       "\uFFFD"
       "1"},
      {"a pair without a character: its trail is read afresh", "\x81\x7F", "\uFFFD\x7F"},
      {"an empty pair whose trail leads nothing", "\xA2\xA0", "\uFFFD\uFFFD"},
      {"two leads", "\xFE\xFE", "\uFFFD\uFFFD"},
  };
  for (const Case& c : kCases) EXPECT_EQ(GbkToUtf8(c.bytes), c.utf8) << c.name;
}

// Text that is well-formed UTF-8 is kept as it stands. Otherwise the whole text is read as GBK. In
// the last case, the UTF-8 bytes of 期 are also read as GBK pairs because of one 0x80 after them.
TEST(GbkTextTest, KeepsUtf8AndReadsAnythingElseAsGbk) {
  constexpr Case kCases[] = {
      {"empty", "", ""},
      {"UTF-8 stays", "期号,日期", "期号,日期"},
      {"GBK that is not UTF-8", "\xC6\xDA\xBA\xC5,\xC8\xD5\xC6\xDA", "期号,日期"},
      {"one stray byte makes it all GBK", "期\x80", "鏈焵"},
  };
  for (const Case& c : kCases) EXPECT_EQ(TextAsUtf8(c.bytes), c.utf8) << c.name;
}

}  // namespace
}  // namespace shrink
