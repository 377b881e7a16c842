// What a run did with each condition of a panel, told in the tooltip of the
// condition's box after "缩水": "单独排除 N 注 · 顺序排除 M 注 · 唯一排除 K 注".
#pragma once

#include <QString>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "history/draw_history.h"

class QWidget;

namespace shrink::gui {

// The tooltip of a condition box after a run.
[[nodiscard]] QString ConditionCountsTip(const ConditionCounts& counts);

// Runs the panel on the form as its "缩水" does (result and count boxes
// written). Once the window has shown the result, each condition box the run
// applied gets the tooltip of its counts and the panel's other condition
// boxes lose theirs. The counts come from the very texts the run read, each
// box read once. History conditions read `history`; a filled one without it
// throws HistoryNeeded before any box is written.
void ShrinkWithCounts(QWidget* form, const Panel& panel, const DrawHistory* history = nullptr);

// Takes the tooltip from the box when it is empty, as a box emptied since
// the last run no longer has counts. Cheap for a box of any size.
void DropCountsTipWhenEmpty(QWidget* box);

}  // namespace shrink::gui
