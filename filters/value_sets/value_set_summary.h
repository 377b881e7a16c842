// What a front end shows of the 更多条件 beyond its form, so that a filled
// value set never narrows a run unseen: the entry "更多条件（后三 3 项）", the
// note "更多条件：后三 3 项", and the filled conditions with their texts.
#pragma once

#include <array>
#include <string>

#include "filters/boxes.h"
#include "filters/panels.h"

namespace shrink {

// The filled value sets of each panel of kPanels, the history conditions
// among them, by key, as `boxes` hold them.
[[nodiscard]] std::array<ConditionTexts, 2> FilledValueSets(const Boxes& boxes);

// "后三 3 项，后二 1 项" for the panels with value sets filled; empty when none is.
[[nodiscard]] std::string FilledValueSetsCount(const std::array<ConditionTexts, 2>& filled);

// The entry that opens them: "更多条件", or "更多条件（后三 3 项）" while any is filled.
[[nodiscard]] std::string MoreConditionsEntry(const std::array<ConditionTexts, 2>& filled);

// The note beside the menu: "更多条件：后三 3 项", or empty.
[[nodiscard]] std::string MoreConditionsNote(const std::array<ConditionTexts, 2>& filled);

// Each filled value set on a line of its own, in run order: "后三 和值：10 11".
[[nodiscard]] std::string MoreConditionsTip(const std::array<ConditionTexts, 2>& filled);

}  // namespace shrink
