/*
 * Keeps, for each filled condition box of one panel, which members its condition keeps, and
 * rebuilds the fail masks from those whenever texts or the history change. filled_, filled_steps_
 * and kept_ are parallel vectors sorted by step: Take inserts, replaces or erases the same index
 * in all three, Apply recomputes one kept_ entry, and FindRefusal then looks for a filled history
 * condition without draws.
 */
#include "app/windows/condition_verdicts.h"

#include <algorithm>
#include <utility>

#include "analysis/members_kept.h"
#include "filters/history_sets/history_steps.h"

namespace shrink::gui {

ConditionVerdicts::ConditionVerdicts(const shrink::Panel& panel)
    : panel_(panel), masks_(shrink::BuildFailMasks(panel.width, {})) {}

bool ConditionVerdicts::Update(std::vector<StepText> texts) {
  bool changed = false;
  for (StepText& read : texts) changed |= Take(std::move(read));
  if (changed) {
    // Masks are rebuilt once per Update, after every changed text has been taken, not once per
    // box.
    masks_ = shrink::FailMasksOfKept(panel_.width, kept_);
    FindRefusal();
  }
  return changed;
}

bool ConditionVerdicts::SetHistory(std::optional<shrink::DrawHistory> history) {
  history_ = std::move(history);
  bool any = false;
  for (std::size_t index = 0; index < filled_.size(); ++index) {
    // Only history conditions read the history, so only they are applied again; the others keep
    // their kept_ entries.
    if (shrink::FindHistoryFamily(panel_.steps[filled_steps_[index]].box) == nullptr) continue;
    Apply(index);
    any = true;
  }
  if (any) masks_ = shrink::FailMasksOfKept(panel_.width, kept_);
  FindRefusal();
  return any;
}

void ConditionVerdicts::Apply(std::size_t index) {
  const shrink::PipelineStep& row = panel_.steps[filled_steps_[index]];
  shrink::FilledCondition& filled = filled_[index];
  filled.apply = shrink::ConditionOf(row, History());
  filled.history = shrink::FindHistoryFamily(row.box);
  if (filled.history != nullptr && !history_) {
    // Never run as if empty: the masks keep every member for it, and
    // Refusal() tells the windows to show no figure.
    kept_[index].assign(static_cast<std::size_t>(shrink::FullSetSize(panel_.width)), true);
    return;
  }
  kept_[index] = shrink::MembersKept(filled.apply, filled.text, panel_.width);
}

void ConditionVerdicts::FindRefusal() {
  refusal_.clear();
  if (history_) return;
  for (const shrink::FilledCondition& filled : filled_) {
    if (filled.history == nullptr) continue;
    refusal_ = shrink::HistoryNeededMessage(filled.key);
    return;
  }
}

bool ConditionVerdicts::Take(StepText read) {
  // The lower bound is where the step sits or where a new one goes; the same index serves filled_
  // and kept_.
  const auto place = std::ranges::lower_bound(filled_steps_, read.step);
  const auto index = place - filled_steps_.begin();
  const auto at = filled_.begin() + index;
  const bool held = place != filled_steps_.end() && *place == read.step;
  // A held box with the same text, or an unheld box that is still empty, changes nothing.
  if (held ? at->text == read.text : read.text.empty()) return false;
  if (read.text.empty()) {
    filled_.erase(at);
    filled_steps_.erase(place);
    kept_.erase(kept_.begin() + index);
    return true;
  }
  const shrink::PipelineStep& row = panel_.steps[read.step];
  const auto filled = held ? at : filled_.insert(at, {row.key, {}, row.apply});
  if (!held) {
    filled_steps_.insert(place, read.step);
    kept_.insert(kept_.begin() + index, std::vector<bool>());
  }
  filled->text = std::move(read.text);
  Apply(static_cast<std::size_t>(index));
  return true;
}

}  // namespace shrink::gui
