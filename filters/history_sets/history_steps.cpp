/*
 * Finds history families by box across both panels' tables, and turns a pipeline step into the
 * call a run applies, binding a history condition to the draws it is given.
 */
#include "filters/history_sets/history_steps.h"

namespace shrink {

// The two tables' boxes (121-126, 221-225) never overlap, so the order of the searches does not
// change the result.
const HistoryFamily* FindHistoryFamily(int box) {
  for (const HistoryFamily& family : history_sets::kLastThreeHistory) {
    if (family.set.box == box) return &family;
  }
  for (const HistoryFamily& family : history_sets::kLastTwoHistory) {
    if (family.set.box == box) return &family;
  }
  return nullptr;
}

ConditionCall ConditionOf(const PipelineStep& step, const DrawHistory* history) {
  const HistoryFamily* family = FindHistoryFamily(step.box);
  // Plain steps, and history steps with no draws, keep step.apply; for a history step that is
  // NeedsDrawsOf, which throws HistoryNeeded.
  if (family == nullptr || history == nullptr) return step.apply;
  // The lambda holds its own copy of the DrawHistory, so it does not depend on the caller's
  // pointer staying valid.
  return [family, history = *history](std::string_view list, std::string_view text) {
    return KeepHistorySet(*family, history, list, text);
  };
}

}  // namespace shrink
