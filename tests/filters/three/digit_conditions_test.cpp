// "定胆码" to "杀十位": digits listed anywhere in the condition text, tested at
// the member's last, second and first places.
#include "filters/three/digit_conditions.h"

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

// Bold keeps a member when any of its three places holds a listed digit: one digit keeps 1000 - 9³
// = 271, two keep 488, three keep 657. Zero-padded members let 0 count as a digit. A place
// condition keeps 100 per distinct listed digit, whatever the order or repeats. Text with no ASCII
// digit, such as "-", a space or letters, lists nothing, so keep is empty and drop keeps all.
TEST(DigitConditionsTest, FullSetResults) {
  constexpr FullSetCase kCases[] = {
      {"bold 1", KeepBoldDigit, "1", 271, "001 010 011 012 013", "981 991"},
      {"drop bold 1", DropBoldDigit, "1", 729, "000 002 003", "998 999"},
      {"bold 0 holds 000 and 100", KeepBoldDigit, "0", 271, "000 001 002", "980 990"},
      {"bold two digits", KeepBoldDigit, "12", 488, "001 002 010", "992"},
      {"bold three digits", KeepBoldDigit, "123", 657, "001 002 003 010", "993"},
      {"bold every digit", KeepBoldDigit, "0123456789", 1000, "000 001", "998 999"},
      {"hundreds 12", KeepHundredsDigit, "12", 200, "100 101", "298 299"},
      {"hundreds order does not matter", KeepHundredsDigit, "21", 200, "100 101", "298 299"},
      {"hundreds repeat counts once", KeepHundredsDigit, "11", 100, "100 101", "198 199"},
      {"hundreds digits apart", KeepHundredsDigit, "1 2", 200, "100 101", "298 299"},
      {"drop hundreds", DropHundredsDigit, "1", 900, "000 001", "998 999"},
      {"tens 1", KeepTensDigit, "1", 100, "010 011 012", "918 919"},
      {"drop tens every digit", DropTensDigit, "0123456789", 0, "", ""},
      {"tens minus lists nothing", KeepTensDigit, "-", 0, "", ""},
      {"drop tens minus keeps all", DropTensDigit, "-", 1000, "000 001", "999"},
      {"one space lists nothing", KeepBoldDigit, " ", 0, "", ""},
      {"drop with one space keeps all", DropBoldDigit, " ", 1000, "000", "999"},
      {"letters list nothing", KeepHundredsDigit, "abc", 0, "", ""},
      {"full-width space lists nothing", KeepTensDigit, "\xE3\x80\x80", 0, "", ""},
  };
  test_support::ExpectFullSetResults(kCases, 3);
}

// Every set of listed digits keeps 100 numbers per digit at one place and
// 1000 - (10 - k)^3 numbers by any place.
TEST(DigitConditionsTest, CountsForEverySetOfListedDigits) {
  const std::string full_set = MakeFullSet(3);
  // The 1024 masks cover every subset of the ten digits. Their texts are built high to low, joined
  // by "-".
  for (unsigned mask = 0; mask < 1024; ++mask) {
    std::string condition;
    for (int digit = 9; digit >= 0; --digit) {
      if (mask & (1u << digit)) condition += std::to_string(digit) + "-";
    }
    const std::size_t k = std::bitset<10>(mask).count();
    const std::size_t unlisted = 10 - k;
    // A member avoids every listed digit only if each place takes one of the 10 - k unlisted
    // digits. For k = 3 that is 1000 - 343 = 657, as in the full-set case. For k = 0 nothing is
    // kept.
    EXPECT_EQ(Members(KeepBoldDigit(full_set, condition)).size(),
              1000 - unlisted * unlisted * unlisted)
        << condition;
    EXPECT_EQ(Members(KeepHundredsDigit(full_set, condition)).size(), 100 * k) << condition;
    EXPECT_EQ(Members(KeepTensDigit(full_set, condition)).size(), 100 * k) << condition;
  }
}

// "123,456" is one member, so its first place is 1, not 4. A member without the tested place has
// no digit there: 5 has no tens and survives dropping all ten. The trailing full-width space is
// trimmed from the last member. The empty member between two spaces holds no listed digit, so drop
// keeps it, and " 200" starts with a space.
TEST(DigitConditionsTest, ListsAreCutAtSpacesOnly) {
  constexpr ListCase kCases[] = {
      {"empty list", KeepBoldDigit, "", "0123456789", ""},
      {"empty list, drop", DropTensDigit, "", "", ""},
      {"bold group's trailing space", KeepHundredsDigit, "100 200 ", "1", "100"},
      {"bold group's trailing space, drop", DropHundredsDigit, "100 200 ", "1", "200"},
      {"first place of a comma member", KeepHundredsDigit, "123,456", "4", ""},
      {"short members: second place", KeepTensDigit, "5 35 456", "5", "35 456"},
      {"a missing place is no digit", DropTensDigit, "5 35", "0123456789", "5"},
      {"the trailing full-width space is trimmed", KeepHundredsDigit, "100 1\xE3\x80\x80", "1",
       "100 1"},
      {"empty members are never listed", DropBoldDigit, "100  200", "1", " 200"},
  };
  test_support::ExpectListResults(kCases);
}

TEST(DigitConditionsTest, DropIsTheComplementOfKeep) {
  constexpr Twins kTwins[] = {
      {"bold", KeepBoldDigit, DropBoldDigit, 3},
      {"hundreds", KeepHundredsDigit, DropHundredsDigit, 3},
      {"tens", KeepTensDigit, DropTensDigit, 3},
  };
  // The fixed seed repeats the same random lists and condition texts on every run.
  test_support::ExpectTwinsSplitRandomLists(kTwins, test_support::RandomConditionText, 20261211);
}

}  // namespace
}  // namespace shrink
