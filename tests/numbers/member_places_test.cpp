// The places of a member are its first, second and last bytes. Built lists
// only hold full-width members; typed lists and pasted texts may not, and a
// missing place must match no digit and count 0.
#include "numbers/member_places.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace shrink {
namespace {

TEST(MemberPlacesTest, ReadsFirstSecondAndLastBytes) {
  struct Case {
    const char* name;
    std::string_view member;
    char first;
    char second;
    char last;
    int sum_tail;
    std::string_view last_two;
  };
  // SumTail is the last digit of first + second + last. For example, 789 gives 7 + 8 + 9 = 24, so
  // 4. A missing second place counts 0, so "7" gives 7 + 0 + 7 = 14, so 4. A letter also counts 0,
  // so "9a9" gives 18, so 8. LastTwo is the whole member when it is shorter than two bytes.
  constexpr Case kCases[] = {
      {"three digits", "789", '7', '8', '9', 4, "89"},
      {"sum of 27", "999", '9', '9', '9', 7, "99"},
      {"two digits", "12", '1', '2', '2', 5, "12"},
      {"one digit is first and last", "7", '7', '\0', '7', 4, "7"},
      {"empty member", "", '\0', '\0', '\0', 0, ""},
      {"four digits skip the third", "1234", '1', '2', '4', 7, "34"},
      {"a letter counts 0", "9a9", '9', 'a', '9', 8, "a9"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FirstOf(c.member), c.first) << c.name;
    EXPECT_EQ(SecondOf(c.member), c.second) << c.name;
    EXPECT_EQ(LastOf(c.member), c.last) << c.name;
    EXPECT_EQ(SumTailOf(c.member), c.sum_tail) << c.name;
    EXPECT_EQ(LastTwoOf(c.member), c.last_two) << c.name;
  }
}

TEST(MemberPlacesTest, OnlyDigitsHaveAValue) {
  // Every non-digit byte is worth 0, so a missing place read as '\0' adds nothing to a sum.
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(DigitValue(c), c - '0');
  for (const char c : {'\0', ' ', 'a', '/', ':', '\xE3'})
    EXPECT_EQ(DigitValue(c), 0) << static_cast<int>(c);
}

TEST(MemberValueTest, ExactlyWidthAsciiDigits) {
  struct Case {
    const char* name;
    std::string_view text;
    int width;
    std::optional<int> value;
  };
  // A value comes only from exactly width bytes, each an ASCII digit. Leading zeros are allowed. A
  // sign, a space or a full-width digit gives no value.
  const Case kCases[] = {
      {"three digits", "123", 3, 123},
      {"leading zeros", "005", 3, 5},
      {"two digits", "05", 2, 5},
      {"too short", "12", 3, std::nullopt},
      {"too long", "1234", 3, std::nullopt},
      {"a sign", "-1", 2, std::nullopt},
      {"a space", " 12", 3, std::nullopt},
      {"a full-width digit", "1\xEF\xBC\x92", 2, std::nullopt},
      {"empty", "", 2, std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(MemberValue(c.text, c.width), c.value) << c.name;
}

}  // namespace
}  // namespace shrink
