// The last-three run: "缩水" and "清空" of the panel 后三缩水条件栏.
#pragma once

#include <array>

#include "filters/boxes.h"
#include "filters/history_sets/history_steps.h"
#include "filters/ones_digit_conditions.h"
#include "filters/three/base_list_conditions.h"
#include "filters/three/bold_group_conditions.h"
#include "filters/three/digit_conditions.h"
#include "filters/three/pair_conditions.h"
#include "filters/three/sum_span_conditions.h"
#include "filters/value_sets/value_set_steps.h"

namespace shrink {

// The form's condition boxes in the order the run applies them. Boxes 15 and
// 16 sit in the left column on screen, so "保留合差" (16) comes before "杀两码差"
// (17).
inline constexpr std::array<PipelineStep, 29> kLastThreePipeline{{
    {1, "定胆码", BoxKind::kDigits, KeepBoldDigit},
    {2, "通杀码", BoxKind::kDigits, DropBoldDigit},
    {3, "定百位", BoxKind::kDigits, KeepHundredsDigit},
    {4, "杀百位", BoxKind::kDigits, DropHundredsDigit},
    {5, "定十位", BoxKind::kDigits, KeepTensDigit},
    {6, "杀十位", BoxKind::kDigits, DropTensDigit},
    {7, "定个位", BoxKind::kDigits, KeepOnesDigit},
    {8, "杀个位", BoxKind::kDigits, DropOnesDigit},
    {9, "定合尾", BoxKind::kDigits, KeepSumTail},
    {10, "杀合尾", BoxKind::kDigits, DropSumTail},
    {11, "定跨度", BoxKind::kDigits, KeepSpan},
    {12, "杀跨度", BoxKind::kDigits, DropSpan},
    {13, "定两码合", BoxKind::kDigits, KeepPairSum},
    {14, "杀两码合", BoxKind::kDigits, DropPairSum},
    {15, "定两码差", BoxKind::kDigits, KeepPairDiff},
    {16, "保留合差", BoxKind::kDigits, KeepPairSumOrDiff},
    {17, "杀两码差", BoxKind::kDigits, DropPairDiff},
    {18, "删除合差", BoxKind::kDigits, DropPairSumOrDiff},
    {35, "胆组①", BoxKind::kBoldGroup, KeepBoldGroup},
    {36, "胆组②", BoxKind::kBoldGroup, KeepBoldGroup},
    {37, "胆组③", BoxKind::kBoldGroup, KeepBoldGroup},
    {38, "胆组④", BoxKind::kBoldGroup, KeepBoldGroup},
    {39, "胆组⑤", BoxKind::kBoldGroup, KeepBoldGroup},
    {40, "胆组⑥", BoxKind::kBoldGroup, KeepBoldGroup},
    {41, "保留合跨组合", BoxKind::kList, KeepSumSpanCombo},
    {42, "保留直选大底", BoxKind::kList, KeepListedThree},
    {43, "删除直选大底", BoxKind::kList, DropListedThree},
    {44, "保留后三两码", BoxKind::kList, KeepListedPairs},
    {45, "删除后三两码", BoxKind::kList, DropListedPairs},
}};

// Every step of the run: the form's boxes, the value-set families, then the
// history conditions.
inline constexpr auto kLastThreeSteps =
    JoinSteps(JoinSteps(kLastThreePipeline, kLastThreeValueSetSteps), kLastThreeHistorySteps);

inline constexpr RunOutput kLastThreeOutput{46, 47};

// The boxes "清空" empties, in order. The sum-span codes (41) stay for the next
// run and the count (47) keeps showing the last result's count; the
// value-set families are not on the form, and their own window empties them.
inline constexpr std::array<int, 29> kLastThreeClearedBoxes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                            11, 12, 13, 14, 15, 16, 17, 18, 35, 36,
                                                            37, 38, 39, 40, 42, 43, 44, 45, 46};

// Applies every filled step of kLastThreeSteps to 000-999; writes boxes 46 and 47.
void ShrinkLastThree(Boxes& boxes);
// Empties kLastThreeClearedBoxes.
void ClearLastThree(Boxes& boxes);

}  // namespace shrink
