// "缩水" and "全部清空" of the last-two panel, driven through a map of boxes.
#include "filters/two/last_two_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filters/three/last_three_run.h"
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
    {19, KeepBoldTwo, "1"},
    {20, DropBoldTwo, "1"},
    {21, KeepTensTwo, "1"},
    {22, DropTensTwo, "1"},
    {23, KeepOnesDigit, "1"},
    {24, DropOnesDigit, "1"},
    {25, KeepSumTailTwo, "1"},
    {26, DropSumTailTwo, "1"},
    {27, KeepSpanTwo, "1"},
    {28, DropSpanTwo, "1"},
    {29, KeepListedTwo, "12 34"},
    {30, DropListedTwo, "12 34"},
    {31, KeepGroupTwo, "12 34"},
    {32, DropGroupTwo, "12 34"},
    // The value sets (更多条件), written by hand in tests/support.
    {201, member_by_member::kLastTwoValueSets[0].apply, "9 10-11"},
    {202, member_by_member::kLastTwoValueSets[1].apply, "对子"},
    {203, member_by_member::kLastTwoValueSets[2].apply, "偶奇"},
    {204, member_by_member::kLastTwoValueSets[3].apply, "小大"},
    {205, member_by_member::kLastTwoValueSets[4].apply, "质合"},
    {206, member_by_member::kLastTwoValueSets[5].apply, "12"},
};

// Each documented box is filled alone with its sample text; the result in box 33 and the count in
// box 34 should match that box's condition applied to the 100 two-digit members.
TEST(ShrinkLastTwoTest, EveryBoxAppliesItsConditionToTheFullSet) {
  test_support::ExpectEachBoxAppliesItsCondition(kDocumentedSteps, ShrinkLastTwo, 2, {33, 34});
}

// The boxes should be read one at a time in the documented order, with the history boxes 221 to
// 225 passed along as well, and then the output boxes 33 and 34 read back.
TEST(ShrinkLastTwoTest, ReadsEachBoxOnceInOrderThenTheResultBack) {
  constexpr int kHistoryBoxes[] = {221, 222, 223, 224, 225};
  test_support::ExpectReadsEachBoxOnceInOrder(kDocumentedSteps, ShrinkLastTwo, "0123456789",
                                              {33, 34}, kHistoryBoxes);
}

// Each case fills some boxes by number and expects the result text in box 33 and the count text in
// box 34.
TEST(ShrinkLastTwoTest, Results) {
  struct Case {
    const char* name;
    std::map<int, std::string> boxes;
    std::string result;
    std::string count;
  };
  // A keep and a drop of the same bold digit leave nothing. "Group after direct" keeps 12, 21 and
  // 34 with box 29, then box 32 drops 34 because 43 matches it in either order. This shows that
  // the steps run in box order, each one on the list left by the one before.
  const Case kCases[] = {
      {"no condition", {}, MakeFullSet(2), "计100注"},
      {"bold 0", {{19, "0"}}, "00 01 02 03 04 05 06 07 08 09 10 20 30 40 50 60 70 80 90", "计19注"},
      {"bold 1 kept and dropped", {{19, "1"}, {20, "1"}}, "", "计0注"},
      {"tens 3 and ones 5", {{21, "3"}, {23, "5"}}, "35", "计1注"},
      {"one space lists no digit", {{23, " "}}, "", "计0注"},
      {"one space drops nothing", {{24, " "}}, MakeFullSet(2), "计100注"},
      {"a line break keeps no entry", {{29, "\r\n"}}, "", "计0注"},
      {"a line break drops nothing", {{30, "\r\n"}}, MakeFullSet(2), "计100注"},
      {"group after direct", {{29, "12 21 34"}, {32, "43"}}, "12 21", "计2注"},
  };
  for (const Case& c : kCases) {
    // A fresh box map for each case, so no text from one case reaches the next.
    MapBoxes boxes;
    boxes.texts = c.boxes;
    ShrinkLastTwo(boxes);
    // std::map::operator[] yields an empty text if the run never wrote the box, so a missing
    // result shows up as a mismatch.
    EXPECT_EQ(boxes.texts[33], c.result) << c.name;
    EXPECT_EQ(boxes.texts[34], c.count) << c.name;
  }
}

// Stale texts in boxes 33 and 34 must not feed the run: tens 3 gives 10 members from the full set,
// not a count taken from the old "00".
TEST(ShrinkLastTwoTest, EachRunStartsAgainFromTheFullSet) {
  test_support::ExpectEachRunStartsFromTheFullSet(
      ShrinkLastTwo, {{21, "3"}, {33, "00"}, {34, "计1注"}}, {33, 34}, "计10注");
}

// Boxes 19 to 33 must be emptied in this order, while the count in box 34 stays as it was.
TEST(ClearLastTwoTest, EmptiesTheConditionsAndTheResultInOrderAndKeepsTheCount) {
  constexpr int kCleared[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
  test_support::ExpectClearsExactly(ClearLastTwo, kCleared);
}

// Clearing the last-three panel must leave boxes 19 to 34 as they are.
TEST(ClearLastTwoTest, TheOtherPanelsClearLeavesThisOne) {
  test_support::ExpectLeavesBoxes(ClearLastThree, 19, 34);
}

TEST(ClearLastTwoTest, TheNextRunShowsTheFullSetAgain) {
  MapBoxes boxes;
  boxes.texts = {{19, "1"}, {20, "1"}};
  ShrinkLastTwo(boxes);
  ASSERT_EQ(boxes.texts[34], "计0注");
  ClearLastTwo(boxes);
  // Clearing does not reset the count, so it still reads zero until the next run.
  EXPECT_EQ(boxes.texts[34], "计0注");
  // With every condition box empty, the run starts again from all 100 members.
  ShrinkLastTwo(boxes);
  EXPECT_EQ(boxes.texts[33], MakeFullSet(2));
  EXPECT_EQ(boxes.texts[34], "计100注");
}

}  // namespace
}  // namespace shrink
