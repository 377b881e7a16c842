// The last-two run: "缩水" and "全部清空" of the panel 后二缩水条件栏.
#pragma once

#include <array>

#include "filters/boxes.h"
#include "filters/history_sets/history_steps.h"
#include "filters/ones_digit_conditions.h"
#include "filters/two/two_digit_conditions.h"
#include "filters/two/two_list_conditions.h"
#include "filters/value_sets/value_set_steps.h"

namespace shrink {

// The form's condition boxes in the order the run applies them; the ones-digit pair
// is the one the last-three run applies too.
inline constexpr std::array<PipelineStep, 14> kLastTwoPipeline{{
    {19, "保留胆码", BoxKind::kDigits, KeepBoldTwo},
    {20, "删除胆码", BoxKind::kDigits, DropBoldTwo},
    {21, "保留十位", BoxKind::kDigits, KeepTensTwo},
    {22, "删除十位", BoxKind::kDigits, DropTensTwo},
    {23, "保留个位", BoxKind::kDigits, KeepOnesDigit},
    {24, "删除个位", BoxKind::kDigits, DropOnesDigit},
    {25, "保留合尾", BoxKind::kDigits, KeepSumTailTwo},
    {26, "删除合尾", BoxKind::kDigits, DropSumTailTwo},
    {27, "保留跨度", BoxKind::kDigits, KeepSpanTwo},
    {28, "删除跨度", BoxKind::kDigits, DropSpanTwo},
    {29, "保留直选单式", BoxKind::kList, KeepListedTwo},
    {30, "删除直选单式", BoxKind::kList, DropListedTwo},
    {31, "保留组选单式", BoxKind::kList, KeepGroupTwo},
    {32, "删除组选单式", BoxKind::kList, DropGroupTwo},
}};

// Every step of the run: the form's boxes, the value-set families, then the
// history conditions.
inline constexpr auto kLastTwoSteps =
    JoinSteps(JoinSteps(kLastTwoPipeline, kLastTwoValueSetSteps), kLastTwoHistorySteps);

inline constexpr RunOutput kLastTwoOutput{33, 34};

// The boxes "全部清空" empties, in order; the count (34) keeps the last count,
// and the value-set families, not on the form, keep their values.
inline constexpr std::array<int, 15> kLastTwoClearedBoxes{19, 20, 21, 22, 23, 24, 25, 26,
                                                          27, 28, 29, 30, 31, 32, 33};

// Applies every filled step of kLastTwoSteps to 00-99; writes boxes 33 and 34.
void ShrinkLastTwo(Boxes& boxes);
// Empties kLastTwoClearedBoxes.
void ClearLastTwo(Boxes& boxes);

}  // namespace shrink
