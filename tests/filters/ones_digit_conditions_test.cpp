// "定个位"/"杀个位" and "保留个位"/"删除个位": the last character of a member
// of either width, tested against the digits listed anywhere in the text.
#include "filters/ones_digit_conditions.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstddef>
#include <string>

#include "numbers/number_list.h"
#include "tests/support/list_checks.h"

namespace shrink {
namespace {

using test_support::FullSetCase;
using test_support::ListCase;
using test_support::Members;
using test_support::Twins;

// Each case lists a name, the condition, its text, the expected member count, and how the result
// starts and ends. "ones 5" keeps one member per hundreds-and-tens pair, 10 × 10 = 100. Dropping 5
// keeps the other 900. The full-width space holds no ASCII digit, so it lists nothing and keep
// gives an empty result.
TEST(OnesDigitConditionsTest, LastThreeFullSet) {
  constexpr FullSetCase kCases[] = {
      {"ones 5", KeepOnesDigit, "5", 100, "005 015 025", "985 995"},
      {"drop ones 5", DropOnesDigit, "5", 900, "000 001 002 003 004 006", "999"},
      {"full-width space lists nothing", KeepOnesDigit, "\xE3\x80\x80", 0, "", ""},
  };
  // The 3 runs these cases against the last-three full set, 000 to 999.
  test_support::ExpectFullSetResults(kCases, 3);
}

// On the two-digit set, ones 5 keeps 10 of 100. "05" lists both 0 and 5 because digits count
// wherever they stand, so dropping removes 20 and leaves 80, starting after 00 and 05 are gone.
TEST(OnesDigitConditionsTest, LastTwoFullSet) {
  constexpr FullSetCase kCases[] = {
      {"ones 5", KeepOnesDigit, "5", 10, "05 15 25 35 45 55 65 75 85 95", "95"},
      {"drop ones 05", DropOnesDigit, "05", 80, "01 02 03 04 06", "98 99"},
  };
  test_support::ExpectFullSetResults(kCases, 2);
}

// Every set of k listed digits keeps a tenth of either full set per digit.
TEST(OnesDigitConditionsTest, CountsForEverySetOfListedDigits) {
  const std::string full_sets[] = {MakeFullSet(3), MakeFullSet(2)};
  // The 1024 masks are every subset of the ten digits, the empty one included.
  for (unsigned mask = 0; mask < 1024; ++mask) {
    std::string condition;
    for (int digit = 9; digit >= 0; --digit) {
      // Digits are written high to low, each followed by "-". Mask 0b100001 gives "5-0-". The
      // expected counts show the hyphens list nothing.
      if (mask & (1u << digit)) condition += std::to_string(digit) + "-";
    }
    // Mask 0 gives k = 0, so an empty condition must keep no member.
    const std::size_t k = std::bitset<10>(mask).count();
    // A listed digit fixes one place, so the count is 100 per digit on 000-999 and 10 per digit on
    // 00-99. For k = 2 that is 200 and 20.
    EXPECT_EQ(Members(KeepOnesDigit(full_sets[0], condition)).size(), 100 * k) << condition;
    EXPECT_EQ(Members(KeepOnesDigit(full_sets[1], condition)).size(), 10 * k) << condition;
  }
}

// A comma does not cut the list, so "123,456" is one member ending in 6 and kept, while 789 goes.
// Short members are tested at their own last character: 5 and 35 end in 5, 456 does not.
TEST(OnesDigitConditionsTest, ListsAreCutAtSpacesOnly) {
  constexpr ListCase kCases[] = {
      {"empty list, drop", DropOnesDigit, "", "", ""},
      {"a comma is inside a member", KeepOnesDigit, "123,456 789", "6", "123,456"},
      {"short members: last place", KeepOnesDigit, "5 35 456", "5", "5 35"},
  };
  test_support::ExpectListResults(kCases);
}

TEST(OnesDigitConditionsTest, DropIsTheComplementOfKeep) {
  constexpr Twins kTwins[] = {
      {"ones of last-three lists", KeepOnesDigit, DropOnesDigit, 3},
      {"ones of last-two lists", KeepOnesDigit, DropOnesDigit, 2},
  };
  // The fixed seed makes the random lists and condition texts the same on every run.
  test_support::ExpectTwinsSplitRandomLists(kTwins, test_support::RandomConditionText, 20261211);
}

}  // namespace
}  // namespace shrink
