// "提取后三后两位号码": the distinct two-digit tails of a pasted base.
#include "tools/extract_last_two.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/number_list.h"
#include "tests/support/list_checks.h"
#include "tests/support/member_by_member.h"

namespace shrink {
namespace {

using test_support::Below;
using test_support::Rng;

// Each case gives the rewritten input, the ascending distinct tails and whether the input counts
// as missing. In the first case the comma and the \r\n each become one space, and the tails 23,
// 56, 89, 23 and 45 of 123 456 789 023 12345 are kept once each, while the lone 5 gives none.
TEST(ExtractLastTwoTest, Results) {
  struct Case {
    const char* name;
    std::string_view input;
    std::string_view rewritten;
    std::string_view result;
    bool input_missing;
  };
  // Only spaces and rewritten commas part pieces here. A tab, a lone line feed, a lone carriage
  // return or a full-width space stays inside a piece, so a tail counts only when a piece's last
  // two characters are digits. Only the empty input is missing; three spaces are not.
  constexpr Case kCases[] = {
      {"mixed separators", "123 456,789\r\n023 5 12345", "123 456 789 023 5 12345", "23 45 56 89",
       false},
      {"one tail", "145 245 345", "145 245 345", "45", false},
      {"only spaces", "   ", "   ", "", false},
      {"empty input", "", "", "", true},
      {"a tab joins two numbers", "12\t345", "12\t345", "45", false},
      {"a tab inside a tail", "34\t5", "34\t5", "", false},
      {"a tab after one digit", "3\t 12", "3\t 12", "12", false},
      {"a lone line feed joins numbers", "12\n34", "12\n34", "34", false},
      {"a lone carriage return stays", "12\r 34", "12\r 34", "34", false},
      {"a full-width space joins numbers",
       "12\xE3\x80\x80"
       "34",
       "12\xE3\x80\x80"
       "34",
       "34", false},
      {"letters", "1ab 7", "1ab 7", "", false},
      {"commas only", ",,", "  ", "", false},
      {"two-digit input", "99 00 50", "99 00 50", "00 50 99", false},
  };
  for (const Case& c : kCases) {
    const Extraction extraction = ExtractLastTwo(c.input);
    EXPECT_EQ(extraction.rewritten_input, c.rewritten) << c.name;
    EXPECT_EQ(extraction.result, c.result) << c.name;
    EXPECT_EQ(extraction.input_missing, c.input_missing) << c.name;
  }
}

// The 61 copies of the 1000 three-digit numbers, joined by \r\n, must give every tail 00-99 once
// and count 61000 numbers after rewriting. The 70000 repeats of 137 collapse to one 37.
TEST(ExtractLastTwoTest, TakesAnyNumberOfPieces) {
  std::string base;
  for (int copy = 0; copy < 61; ++copy) base += MakeFullSet(3) + "\r\n";
  const Extraction all = ExtractLastTwo(base);
  EXPECT_EQ(all.result, MakeFullSet(2));
  EXPECT_EQ(CountNumbers(all.rewritten_input), "61000");

  std::string same_tail;
  for (int i = 0; i < 70000; ++i) same_tail += "137,";
  EXPECT_EQ(ExtractLastTwo(same_tail).result, "37");
}

// The member-by-member extraction joins the tails into a text and looks it
// up in 00-99; the engine must give the same for any mix of separators.
TEST(ExtractLastTwoTest, AgreesWithTheTailsLookedUpOneByOne) {
  static constexpr std::string_view kFragments[] = {
      "1", "23", "456", "7890", " ", " ", ",", "\t", "\r\n", "\r", "\n", "\xE3\x80\x80", "a"};
  // A fixed seed makes the 2000 random inputs the same on every run.
  Rng rng(52);
  for (int round = 0; round < 2000; ++round) {
    std::string input;
    const std::size_t size = Below(rng, 20);
    for (std::size_t i = 0; i < size; ++i) input += kFragments[Below(rng, std::size(kFragments))];
    const Extraction extraction = ExtractLastTwo(input);
    const member_by_member::Extraction expected = member_by_member::ExtractLastTwo(input);
    // PrintToString escapes the bytes, so a failing input holding tabs or a full-width space shows
    // plainly.
    EXPECT_EQ(extraction.result, expected.result) << ::testing::PrintToString(input);
    EXPECT_EQ(extraction.rewritten_input, expected.rewritten_input)
        << ::testing::PrintToString(input);
  }
}

}  // namespace
}  // namespace shrink
