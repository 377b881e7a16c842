// Where a text stops being well-formed UTF-8.
#include "numbers/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace shrink {
namespace {

TEST(FirstInvalidUtf8Test, Offsets) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t offset;
  };
  constexpr std::size_t kNone = std::string_view::npos;
  const Case kCases[] = {
      {"empty", "", kNone},
      {"ASCII with NUL", std::string_view("a\0b", 3), kNone},
      {"every length", "a\xC3\xA9\xE5\x8F\xB7\xF0\x9F\x98\x80", kNone},
      {"the edges of the ranges",
       "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80"
       "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       kNone},
      {"a stray continuation after a character", "\xE5\x8F\xB7\x80", 3},
      {"C1 is an overlong lead", "ab\xC1\xBF", 2},
      {"E0 overlong", "\xE0\x9F\xBF", 0},
      {"ED surrogate", "1\xED\xA0\x80", 1},
      {"F0 overlong", "\xF0\x8F\xBF\xBF", 0},
      {"F4 past the last code point", "\xF4\x90\x80\x80", 0},
      {"F5 lead", "\xF5\x80\x80\x80", 0},
      {"cut at the end", "12\xF0\x9F\x98", 2},
      {"third byte not a continuation",
       "\xE5\x8F"
       "1",
       0},
  };
  for (const Case& c : kCases) EXPECT_EQ(FirstInvalidUtf8(c.text), c.offset) << c.name;
}

// Runs of ASCII are passed over several bytes at a time: a fault is still
// found at every place within and after such a step, and a character right
// after a run is read whole.
TEST(FirstInvalidUtf8Test, EveryPlaceAfterARunOfAscii) {
  constexpr std::size_t kNone = std::string_view::npos;
  for (std::size_t length = 0; length <= 24; ++length) {
    const std::string ascii(length, '7');
    EXPECT_EQ(FirstInvalidUtf8(ascii + "\x80" + ascii), length) << length;
    EXPECT_EQ(FirstInvalidUtf8(ascii + "\xE5\x8F" + ascii), length) << length;
    EXPECT_EQ(FirstInvalidUtf8(ascii + "\xE5\x8F\xB7" + ascii + "\xFF"), 2 * length + 3) << length;
    EXPECT_EQ(FirstInvalidUtf8(ascii + "\xF0\x9F\x98\x80" + ascii), kNone) << length;
  }
}

}  // namespace
}  // namespace shrink
