// What the main window shows of the 更多条件 beyond its form, so that a
// filled value set never narrows a run unseen: the menu entry
// "更多条件（后三 3 项）" and a short note at the right end of the menu bar,
// whose tooltip lists each filled condition with its text.
#pragma once

#include <QString>
#include <array>

#include "filters/boxes.h"
#include "filters/panels.h"

namespace shrink::gui {

// The filled value sets of each panel of kPanels, by key, as `boxes` hold them.
[[nodiscard]] std::array<ConditionTexts, 2> FilledValueSets(const Boxes& boxes);

// "后三 3 项，后二 1 项" for the panels with value sets filled; empty when none is.
[[nodiscard]] QString FilledValueSetsCount(const std::array<ConditionTexts, 2>& filled);

// The menu entry: "更多条件", or "更多条件（后三 3 项）" while any is filled.
[[nodiscard]] QString MoreConditionsEntry(const std::array<ConditionTexts, 2>& filled);

// The note at the menu bar's right end: "更多条件：后三 3 项", or empty.
[[nodiscard]] QString MoreConditionsNote(const std::array<ConditionTexts, 2>& filled);

// Each filled value set on a line of its own, in run order: "后三 和值：10 11".
[[nodiscard]] QString MoreConditionsTip(const std::array<ConditionTexts, 2>& filled);

}  // namespace shrink::gui
