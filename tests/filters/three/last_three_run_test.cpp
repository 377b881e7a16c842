// "缩水" and "清空" of the last-three panel, driven through a map of boxes.
#include "filters/three/last_three_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filters/two/last_two_run.h"
#include "numbers/number_list.h"
#include "tests/support/map_boxes.h"
#include "tests/support/run_checks.h"
#include "tests/support/value_sets_by_hand.h"

namespace shrink {
namespace {

using test_support::DocumentedStep;
using test_support::MapBoxes;

// The panel's boxes, their operations and their order as users know them.
constexpr DocumentedStep kDocumentedSteps[] = {
    {1, KeepBoldDigit, "1"},
    {2, DropBoldDigit, "1"},
    {3, KeepHundredsDigit, "1"},
    {4, DropHundredsDigit, "1"},
    {5, KeepTensDigit, "1"},
    {6, DropTensDigit, "1"},
    {7, KeepOnesDigit, "1"},
    {8, DropOnesDigit, "1"},
    {9, KeepSumTail, "1"},
    {10, DropSumTail, "1"},
    {11, KeepSpan, "1"},
    {12, DropSpan, "1"},
    {13, KeepPairSum, "0"},
    {14, DropPairSum, "0"},
    {15, KeepPairDiff, "0"},
    {16, KeepPairSumOrDiff, "0"},
    {17, DropPairDiff, "0"},
    {18, DropPairSumOrDiff, "0"},
    {35, KeepBoldGroup, "12=1"},
    {36, KeepBoldGroup, "34=2"},
    {37, KeepBoldGroup, "5=0"},
    {38, KeepBoldGroup, "67=12"},
    {39, KeepBoldGroup, "8=3"},
    {40, KeepBoldGroup, "90=1"},
    {41, KeepSumSpanCombo, "11"},
    {42, KeepListedThree, "123 456"},
    {43, DropListedThree, "123 456"},
    {44, KeepListedPairs, "05"},
    {45, DropListedPairs, "05"},
    // The value sets (更多条件), written by hand in tests/support.
    {101, member_by_member::kLastThreeValueSets[0].apply, "10-12"},
    {102, member_by_member::kLastThreeValueSets[1].apply, "组三"},
    {103, member_by_member::kLastThreeValueSets[2].apply, "半顺"},
    {104, member_by_member::kLastThreeValueSets[3].apply, "2:1"},
    {105, member_by_member::kLastThreeValueSets[4].apply, "奇偶奇"},
    {106, member_by_member::kLastThreeValueSets[5].apply, "1:2"},
    {107, member_by_member::kLastThreeValueSets[6].apply, "小大小"},
    {108, member_by_member::kLastThreeValueSets[7].apply, "0:3"},
    {109, member_by_member::kLastThreeValueSets[8].apply, "合合质"},
    {110, member_by_member::kLastThreeValueSets[9].apply, "小中大"},
    {111, member_by_member::kLastThreeValueSets[10].apply, "012"},
    {112, member_by_member::kLastThreeValueSets[11].apply, "210"},
    {113, member_by_member::kLastThreeValueSets[12].apply, "凸起形"},
    {114, member_by_member::kLastThreeValueSets[13].apply, "7"},
    {115, member_by_member::kLastThreeValueSets[14].apply, "4"},
    {116, member_by_member::kLastThreeValueSets[15].apply, "0-1"},
};

TEST(ShrinkLastThreeTest, EveryBoxAppliesItsConditionToTheFullSet) {
  // Boxes 46 and 47 are the result and count boxes, which the documented steps do not include.
  test_support::ExpectEachBoxAppliesItsCondition(kDocumentedSteps, ShrinkLastThree, 3, {46, 47});
}

TEST(ShrinkLastThreeTest, ReadsEachBoxOnceInOrderThenTheResultBack) {
  constexpr int kHistoryBoxes[] = {121, 122, 123, 124, 125, 126};
  // "0123456789=0123" is a bold group that lists every hit count from 0 to 3, so it keeps the
  // whole full set.
  test_support::ExpectReadsEachBoxOnceInOrder(kDocumentedSteps, ShrinkLastThree, "0123456789=0123",
                                              {46, 47}, kHistoryBoxes);
}

// Bold 1 then drop 2 keeps members with a 1 and no 2: 9³ - 8³ = 217. Keeping and dropping ones 5
// leaves none. Only a bold group run last leaves a trailing space, and any later step rewrites the
// list without it. The three groups force digits from 0, 7 and 9 with exactly one 7: 3 × 2² = 12.
// A value set given 30 keeps nothing.
TEST(ShrinkLastThreeTest, Results) {
  struct Case {
    const char* name;
    std::map<int, std::string> boxes;
    std::string result_starts;
    std::string result_ends;
    std::string count;
  };
  const Case kCases[] = {
      {"no condition", {}, "000 001 002", "998 999", "计1000注"},
      {"bold 1", {{1, "1"}}, "001 010", "981 991", "计271注"},
      {"bold 1 and drop 2", {{1, "1"}, {2, "2"}}, "001 010", "981 991", "计217注"},
      {"hundreds 12", {{3, "12"}}, "100 101", "298 299", "计200注"},
      {"ones kept and dropped", {{7, "5"}, {8, "5"}}, "", "", "计0注"},
      {"one space lists no digit", {{1, " "}}, "", "", "计0注"},
      {"one space drops nothing", {{2, " "}}, "000 001", "998 999", "计1000注"},
      {"a line break keeps no entry", {{42, "\r\n"}}, "", "", "计0注"},
      {"a line break drops nothing", {{43, "\r\n"}}, "000 001", "998 999", "计1000注"},
      {"a bold group last keeps its space", {{35, "0=3"}}, "000 ", "000 ", "计1注"},
      {"every group must hold",
       {{35, "123456=0"}, {40, "7=1"}, {37, "8=0"}},
       "007 070 079",
       "979 997 ",
       "计12注"},
      {"later steps drop the space", {{35, "0=3"}, {45, "11"}}, "000", "000", "计1注"},
      {"space after the whole set", {{36, "=0"}}, "000 001", "998 999 ", "计1000注"},
      {"no trailing space after a combination", {{35, "=0"}, {41, "00"}}, "000", "000", "计1注"},
      {"组六 summing to 10", {{102, "组六"}, {101, "10"}}, "019 028 037", "820 901 910", "计48注"},
      {"a value set after a group drops the space",
       {{35, "0=3"}, {102, "豹子"}},
       "000",
       "000",
       "计1注"},
      {"a refused value keeps nothing", {{101, "30"}}, "", "", "计0注"},
  };
  for (const Case& c : kCases) {
    MapBoxes boxes;
    boxes.texts = c.boxes;
    ShrinkLastThree(boxes);
    // Box 46 takes the result list and box 47 the "计…注" count.
    const std::string& result = boxes.texts[46];
    EXPECT_TRUE(result.starts_with(c.result_starts)) << c.name << ": " << result.substr(0, 60);
    EXPECT_TRUE(result.ends_with(c.result_ends)) << c.name << ": " << result;
    EXPECT_FALSE(result.ends_with("  ")) << c.name;
    EXPECT_EQ(boxes.texts[47], c.count) << c.name;
  }
}

// With no value set filled, the run gives byte for byte what the form's
// boxes alone give, trailing space of a last bold group included.
TEST(ShrinkLastThreeTest, EmptyValueSetsChangeNoResult) {
  std::map<int, std::string> every_form_box;
  // Only form boxes, those numbered below 100, are filled, so every value set box stays empty.
  for (const DocumentedStep& step : kDocumentedSteps) {
    if (step.box < 100) every_form_box[step.box] = std::string(step.condition);
  }
  const std::map<int, std::string> kBoxes[] = {
      {},
      {{1, "1"}, {2, "2"}},
      {{35, "0=3"}},
      {{36, "=0"}},
      {{35, "123456=0"}, {40, "7=1"}, {37, "8=0"}},
      {{42, "\r\n"}},
      every_form_box,
  };
  for (const auto& texts : kBoxes) {
    MapBoxes run;
    run.texts = texts;
    ShrinkLastThree(run);
    MapBoxes form_alone;
    form_alone.texts = texts;
    // The form's pipeline alone is the reference, so any difference must come from the empty value
    // sets.
    RunPipeline(form_alone, MakeFullSet(3), kLastThreePipeline, kLastThreeOutput);
    EXPECT_EQ(run.texts[46], form_alone.texts[46]) << texts.size() << " boxes";
    EXPECT_EQ(run.texts[47], form_alone.texts[47]) << texts.size() << " boxes";
  }
}

TEST(ShrinkLastThreeTest, EachRunStartsAgainFromTheFullSet) {
  // The result and count boxes are pre-filled, yet hundreds "12" still gives 200, not a cut of
  // "000".
  test_support::ExpectEachRunStartsFromTheFullSet(
      ShrinkLastThree, {{3, "12"}, {46, "000"}, {47, "计1注"}}, {46, 47}, "计200注");
}

TEST(ClearLastThreeTest, EmptiesTheConditionsAndTheResultInOrder) {
  // Box 41 holds the sum-span codes and box 47 holds the count; both are left out of this list.
  constexpr int kCleared[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                              16, 17, 18, 35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 46};
  test_support::ExpectClearsExactly(ClearLastThree, kCleared);
}

// The sum-span codes survive "清空" and take part in the next run.
TEST(ClearLastThreeTest, KeepsTheCombinationCodesAndTheCount) {
  MapBoxes boxes;
  boxes.texts = {{3, "0"}, {41, "00"}};
  // Hundreds 0 with code "00" leaves only 000, whose sum and span are both 0.
  ShrinkLastThree(boxes);
  ASSERT_EQ(boxes.texts[47], "计1注");
  ClearLastThree(boxes);
  EXPECT_EQ(boxes.texts[3], "");
  EXPECT_EQ(boxes.texts[41], "00");
  EXPECT_EQ(boxes.texts[47], "计1注");
  EXPECT_EQ(boxes.texts[46], "");
  // Box 3 is now empty, so the kept code alone yields 000 again.
  ShrinkLastThree(boxes);
  EXPECT_EQ(boxes.texts[46], "000");
}

TEST(ClearLastThreeTest, TheOtherPanelsClearLeavesThisOne) {
  // Clearing the last-two panel must leave this panel's boxes 1–18 and 35–47 unchanged.
  test_support::ExpectLeavesBoxes(ClearLastTwo, 1, 18);
  test_support::ExpectLeavesBoxes(ClearLastTwo, 35, 47);
}

}  // namespace
}  // namespace shrink
