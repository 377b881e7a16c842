// "定两码合" to "删除合差": the sum tails and differences of the pairs
// hundreds-tens, tens-ones and hundreds-ones.
#include "filters/three/pair_conditions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "numbers/number_list.h"
#include "tests/support/list_checks.h"

namespace shrink {
namespace {

using test_support::FullSetCase;
using test_support::ListCase;
using test_support::Members;
using test_support::Twins;

// Each case gives a name, the condition, the list, the condition text and the expected kept list.
// In 190 the pair 1 and 9 sums to 10, so sum tail 0 keeps it. In 789 a difference of 2 comes only
// from 7 and 9, which shows that the hundreds and ones digits form a pair even though they are not
// adjacent.
TEST(PairConditionsTest, OneMemberByItsPairs) {
  // 190: sum tails 0, 9, 1; differences 8, 9, 1. 789: sum tails 5, 7, 6;
  // differences 1, 1, 2.
  constexpr ListCase kCases[] = {
      {"sum tail of 1 and 9", KeepPairSum, "190", "0", "190"},
      {"no sum tail 8", KeepPairSum, "190", "8", ""},
      {"difference of 1 and 9", KeepPairDiff, "190", "8", "190"},
      {"sum tail pooled", KeepPairSumOrDiff, "190", "0", "190"},
      {"difference pooled", KeepPairSumOrDiff, "190", "8", "190"},
      {"neither pooled", KeepPairSumOrDiff, "190", "2", ""},
      {"drop by difference", DropPairDiff, "190", "8", ""},
      {"drop pooled", DropPairSumOrDiff, "190", "0", ""},
      {"hundreds-ones pair alone", KeepPairDiff, "789", "2", "789"},
      {"no difference 3", KeepPairDiff, "789", "3", ""},
      {"minus makes no signed difference", KeepPairDiff, "147 741 123", "-3", "147 741"},
      {"empty list", KeepPairSumOrDiff, "", "0123456789", ""},
      {"empty list, drop", DropPairSum, "", "", ""},
      {"bold group's trailing space", KeepPairSum, "190 222 ", "0", "190"},
  };
  // The minus case keeps 147 and 741 because both have 4 and 7, and the difference is the same
  // whichever digit is larger; 123 has no difference 3. In the trailing-space case the empty piece
  // after the last space adds nothing, so only 190 is kept (222 has sum tails of 4 only).
  test_support::ExpectListResults(kCases);
}

// Each case gives the expected count out of the 1000 members and the texts that the kept list
// should begin and end with.
TEST(PairConditionsTest, FullSetResults) {
  // Difference 0 needs two equal digits, so it keeps 280, which is 1000 minus the 720 members with
  // three different digits. Difference 9 needs both a 0 and a 9: 1000 - 729 - 729 + 512 = 54. The
  // pooled 0 keeps 272 + 280 minus their overlap, which gives 472. Digits read from the condition
  // do not depend on separators, so "12", "1 2" and "1,2" all keep 702.
  constexpr FullSetCase kCases[] = {
      {"difference 0: two equal digits", KeepPairDiff, "0", 280, "000 001 002", "998 999"},
      {"drop difference 0: three different digits", DropPairDiff, "0", 720, "012 013", "986 987"},
      {"difference 9 holds 0 and 9", KeepPairDiff, "9", 54, "009 019 029", "980 990"},
      {"sum tail 0", KeepPairSum, "0", 272, "000 001 002 003 004 005 006 007 008 009 010 019",
       "982 991"},
      {"sum tail 5", KeepPairSum, "5", 270, "005 014 015", "996"},
      {"sum tails 0 and 1", KeepPairSum, "01", 488, "000 001", "991 992"},
      {"pooled 0", KeepPairSumOrDiff, "0", 472, "000 001", "999"},
      {"drop pooled 0", DropPairSumOrDiff, "0", 528, "012 013", "987"},
      {"one space lists nothing", KeepPairSum, " ", 0, "", ""},
      {"drop with one space keeps all", DropPairSumOrDiff, " ", 1000, "000", "999"},
      {"drop with no digit keeps all", DropPairSum, "abc", 1000, "000", "999"},
      {"digits together", KeepPairDiff, "12", 702, "001 002", "998"},
      {"digits apart", KeepPairDiff, "1 2", 702, "001 002", "998"},
      {"digits between commas", KeepPairDiff, "1,2", 702, "001 002", "998"},
  };
  // The 3 builds the full set of three-digit members that the cases are measured against.
  test_support::ExpectFullSetResults(kCases, 3);
}

// The pooled conditions keep exactly the members that either single one keeps.
TEST(PairConditionsTest, PooledIsTheUnionOfSumAndDifference) {
  // All 1000 three-digit members, so every combination of pair values can occur.
  const std::string full_set = MakeFullSet(3);
  // A fixed seed makes the 60 random condition texts the same on every run.
  test_support::Rng rng(7);
  for (int round = 0; round < 60; ++round) {
    const std::string condition = test_support::RandomConditionText(rng);
    // A set collects the union, so a member kept by both single conditions counts once.
    std::set<std::string> either;
    for (const std::string& m : Members(KeepPairSum(full_set, condition))) either.insert(m);
    for (const std::string& m : Members(KeepPairDiff(full_set, condition))) either.insert(m);
    const auto pooled = Members(KeepPairSumOrDiff(full_set, condition));
    // Comparing as sets ignores order and repeats in the pooled result; on failure the condition
    // text is printed.
    EXPECT_EQ(std::set<std::string>(pooled.begin(), pooled.end()), either) << condition;
  }
}

// Each row pairs a keep condition with its drop twin and a member width. The random lists should
// split between the two, so that each member goes to exactly one side.
TEST(PairConditionsTest, DropIsTheComplementOfKeep) {
  constexpr Twins kTwins[] = {
      {"pair sum", KeepPairSum, DropPairSum, 3},
      {"pair difference", KeepPairDiff, DropPairDiff, 3},
      {"pooled", KeepPairSumOrDiff, DropPairSumOrDiff, 3},
  };
  test_support::ExpectTwinsSplitRandomLists(kTwins, test_support::RandomConditionText, 11);
}

}  // namespace
}  // namespace shrink
