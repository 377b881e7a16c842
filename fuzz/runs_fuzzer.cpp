// The run and the clear of a panel through boxes held in a map. The first
// byte picks the panel; each text of the rest fills one box of either panel:
// "N:text" puts `text` into 编辑框N (1-47, or a value set's box, 101-116 and
// 201-206); other texts are left out. A box may be named again; the last
// text wins.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filters/boxes.h"
#include "filters/three/last_three_run.h"
#include "filters/two/last_two_run.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/list_properties.h"
#include "tests/support/map_boxes.h"
#include "tests/support/member_by_member.h"
#include "tests/support/value_sets_by_hand.h"

namespace {

using namespace shrink;
using fuzz::Fail;
using fuzz::Shown;
using test_support::MapBoxes;

// Reads each record as "N:text". A record is dropped when it has no colon, when the part before
// the first colon is not wholly a number, or when that number is outside the known box ranges. So
// "12x:3" is dropped because from_chars stops at 'x' before the colon, ":3" is dropped because it
// fails to parse, and "48:1" is dropped because 48 is not a known box.
MapBoxes BoxesOf(const std::vector<std::string_view>& records) {
  MapBoxes boxes;
  for (const std::string_view record : records) {
    const std::size_t colon = record.find(':');
    if (colon == std::string_view::npos) continue;
    int box = 0;
    const auto [end, error] = std::from_chars(record.data(), record.data() + colon, box);
    const bool known =
        (box >= 1 && box <= 47) || (box >= 101 && box <= 116) || (box >= 201 && box <= 206);
    if (error != std::errc() || end != record.data() + colon || !known) continue;
    // Everything after the first colon is kept, further colons included, so "3:1:2" puts "1:2"
    // into box 3.
    boxes.SetText(box, record.substr(colon + 1));
  }
  return boxes;
}

// Pairs a panel's box with the plain operation that receives the box's text as its condition.
struct ReferenceStep {
  int box;
  Condition apply;
};

// The two pipelines as the panels list them, with the plain operations;
// the value sets follow the form's boxes, from 101 and from 201.
constexpr ReferenceStep kLastThreeSteps[] = {
    {1, member_by_member::KeepBoldDigit},
    {2, member_by_member::DropBoldDigit},
    {3, member_by_member::KeepHundredsDigit},
    {4, member_by_member::DropHundredsDigit},
    {5, member_by_member::KeepTensDigit},
    {6, member_by_member::DropTensDigit},
    {7, member_by_member::KeepOnesDigit},
    {8, member_by_member::DropOnesDigit},
    {9, member_by_member::KeepSumTail},
    {10, member_by_member::DropSumTail},
    {11, member_by_member::KeepSpan},
    {12, member_by_member::DropSpan},
    {13, member_by_member::KeepPairSum},
    {14, member_by_member::DropPairSum},
    {15, member_by_member::KeepPairDiff},
    {16, member_by_member::KeepPairSumOrDiff},
    {17, member_by_member::DropPairDiff},
    {18, member_by_member::DropPairSumOrDiff},
    {35, member_by_member::KeepBoldGroup},
    {36, member_by_member::KeepBoldGroup},
    {37, member_by_member::KeepBoldGroup},
    {38, member_by_member::KeepBoldGroup},
    {39, member_by_member::KeepBoldGroup},
    {40, member_by_member::KeepBoldGroup},
    {41, member_by_member::KeepSumSpanCombo},
    {42, member_by_member::KeepListedThree},
    {43, member_by_member::DropListedThree},
    {44, member_by_member::KeepListedPairs},
    {45, member_by_member::DropListedPairs},
    {101, member_by_member::kLastThreeValueSets[0].apply},
    {102, member_by_member::kLastThreeValueSets[1].apply},
    {103, member_by_member::kLastThreeValueSets[2].apply},
    {104, member_by_member::kLastThreeValueSets[3].apply},
    {105, member_by_member::kLastThreeValueSets[4].apply},
    {106, member_by_member::kLastThreeValueSets[5].apply},
    {107, member_by_member::kLastThreeValueSets[6].apply},
    {108, member_by_member::kLastThreeValueSets[7].apply},
    {109, member_by_member::kLastThreeValueSets[8].apply},
    {110, member_by_member::kLastThreeValueSets[9].apply},
    {111, member_by_member::kLastThreeValueSets[10].apply},
    {112, member_by_member::kLastThreeValueSets[11].apply},
    {113, member_by_member::kLastThreeValueSets[12].apply},
    {114, member_by_member::kLastThreeValueSets[13].apply},
    {115, member_by_member::kLastThreeValueSets[14].apply},
    {116, member_by_member::kLastThreeValueSets[15].apply},
};

// CheckRun applies these in array order, so the order here is the order the reference pipeline
// runs in. Boxes 23 and 24 use the same plain ones-digit operations as boxes 7 and 8 of the
// three-digit panel.
constexpr ReferenceStep kLastTwoSteps[] = {
    {19, member_by_member::KeepBoldTwo},
    {20, member_by_member::DropBoldTwo},
    {21, member_by_member::KeepTensTwo},
    {22, member_by_member::DropTensTwo},
    {23, member_by_member::KeepOnesDigit},
    {24, member_by_member::DropOnesDigit},
    {25, member_by_member::KeepSumTailTwo},
    {26, member_by_member::DropSumTailTwo},
    {27, member_by_member::KeepSpanTwo},
    {28, member_by_member::DropSpanTwo},
    {29, member_by_member::KeepListedTwo},
    {30, member_by_member::DropListedTwo},
    {31, member_by_member::KeepGroupTwo},
    {32, member_by_member::DropGroupTwo},
    {201, member_by_member::kLastTwoValueSets[0].apply},
    {202, member_by_member::kLastTwoValueSets[1].apply},
    {203, member_by_member::kLastTwoValueSets[2].apply},
    {204, member_by_member::kLastTwoValueSets[3].apply},
    {205, member_by_member::kLastTwoValueSets[4].apply},
    {206, member_by_member::kLastTwoValueSets[5].apply},
};

// Binds a panel's run and clear functions to its boxes. Only `result_box` and `count_box` may
// change in a run. `width` picks the full set the reference starts from, and `cleared_boxes` are
// the only boxes a clear may empty.
struct Panel {
  std::string_view name;
  void (*shrink)(Boxes&);
  std::string_view clear_name;
  void (*clear)(Boxes&);
  std::span<const ReferenceStep> steps;
  int width;
  int result_box;
  int count_box;
  std::span<const int> cleared_boxes;
};

// PickOperation is given this table's size, so the first byte selects entry 0 or entry 1.
const Panel kPanels[] = {
    {"ShrinkLastThree", ShrinkLastThree, "ClearLastThree", ClearLastThree, kLastThreeSteps, 3, 46,
     47, kLastThreeClearedBoxes},
    {"ShrinkLastTwo", ShrinkLastTwo, "ClearLastTwo", ClearLastTwo, kLastTwoSteps, 2, 33, 34,
     kLastTwoClearedBoxes},
};

// A value set's text of separators alone (spaces, commas, tabs, "\r\n")
// lists no value, and takes no part in a run.
bool ListsNoValue(std::string_view text) {
  // Spaces, commas and tabs are skipped one at a time, and "\r\n" is skipped as a pair. A lone
  // '\r' or '\n' counts as a value: " ,\r\n" lists no value, while "\n" or "\r" does list one.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == ',' || text[i] == '\t') continue;
    if (text.substr(i, 2) == "\r\n") {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

// Builds the expected result by starting from FullSet(width) and applying every step whose box has
// text, in table order. It then runs the panel on a copy of the boxes and compares the result and
// count boxes against that reference.
void CheckRun(const Panel& panel, const MapBoxes& before) {
  std::string expected = member_by_member::FullSet(panel.width);
  bool last_step_was_bold_group = false;
  for (const ReferenceStep& step : panel.steps) {
    const std::string condition = before.Text(step.box);
    // The value sets' boxes are numbered from 101.
    if (condition.empty() || (step.box > 100 && ListsNoValue(condition))) continue;
    expected = step.apply(expected, condition);
    // Only the last applied step decides this flag, so a later step of another kind resets it.
    // Boxes 35 to 40 all map to KeepBoldGroup, so any of them counts.
    last_step_was_bold_group = step.apply == member_by_member::KeepBoldGroup;
  }
  // For example, a reference of three members gives the expected count text "计3注".
  const std::string expected_count = "计" + member_by_member::CountNumbers(expected) + "注";

  // The run works on a copy so that `before` stays intact for the untouched-box check further
  // down.
  MapBoxes boxes = before;
  panel.shrink(boxes);
  const std::string result = boxes.Text(panel.result_box);
  const std::string count = boxes.Text(panel.count_box);
  const auto shown = {Shown{"result", result}, Shown{"count", count},
                      Shown{"plain result", expected}, Shown{"plain count", expected_count}};
  if (result != expected || count != expected_count) {
    Fail(panel.name, "differs from the plain operations applied in the panel's order", shown);
  }
  // The count box shows CountNumbers of the result, so it is the count check.
  const auto members = fuzz::MembersOf(result);
  fuzz::RequireAscendingNumbers(members, panel.width, panel.name, shown);
  if (count != "计" + std::to_string(members.size()) + "注") {
    Fail(panel.name, "the count box does not show the number of members", shown);
  }
  // One trailing space is required exactly when the result is non-empty and a bold group was the
  // last applied step; two trailing spaces always fail. So "123 456 " passes after box 40 but
  // fails when box 12 came last.
  const bool trailing_space = !result.empty() && last_step_was_bold_group;
  if (fuzz::StartsWithSpace(result) || result.ends_with(' ') != trailing_space ||
      result.ends_with("  ")) {
    Fail(panel.name, "only a bold group as the last step may leave one trailing space", shown);
  }
  // The result and count boxes are put back to their old texts, which leaves any other box the run
  // changed as the only difference NonEmpty can show.
  MapBoxes untouched = boxes;
  untouched.SetText(panel.result_box, before.Text(panel.result_box));
  untouched.SetText(panel.count_box, before.Text(panel.count_box));
  if (untouched.NonEmpty() != before.NonEmpty()) {
    Fail(panel.name, "the run changed a box other than its result and count", shown);
  }
}

// The expected map is `before` with only the panel's cleared boxes emptied. The clear runs on a
// separate copy, so whatever CheckRun did has no effect here.
void CheckClear(const Panel& panel, const MapBoxes& before) {
  MapBoxes expected = before;
  for (const int box : panel.cleared_boxes) expected.SetText(box, "");
  MapBoxes boxes = before;
  panel.clear(boxes);
  if (boxes.NonEmpty() != expected.NonEmpty()) {
    Fail(panel.clear_name, "emptied other boxes than the panel's conditions and result", {});
  }
}

}  // namespace

// Both checks receive the same parsed boxes, so the clear is tested on the input as given rather
// than on the run's output.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [index, records] = fuzz::PickOperation(data, size, std::size(kPanels));
  const MapBoxes boxes = BoxesOf(records);
  CheckRun(kPanels[index], boxes);
  CheckClear(kPanels[index], boxes);
  return 0;
}
