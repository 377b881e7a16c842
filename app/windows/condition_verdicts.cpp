#include "app/windows/condition_verdicts.h"

#include <algorithm>
#include <utility>

#include "analysis/members_kept.h"

namespace shrink::gui {

ConditionVerdicts::ConditionVerdicts(const shrink::Panel& panel)
    : panel_(panel), masks_(shrink::BuildFailMasks(panel.width, {})) {}

bool ConditionVerdicts::Update(std::vector<StepText> texts) {
  bool changed = false;
  for (StepText& read : texts) changed |= Take(std::move(read));
  if (changed) masks_ = shrink::FailMasksOfKept(panel_.width, kept_);
  return changed;
}

bool ConditionVerdicts::Take(StepText read) {
  const auto place = std::ranges::lower_bound(filled_steps_, read.step);
  const auto index = place - filled_steps_.begin();
  const auto at = filled_.begin() + index;
  const bool held = place != filled_steps_.end() && *place == read.step;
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
  kept_[static_cast<std::size_t>(index)] =
      shrink::MembersKept(row.apply, filled->text, panel_.width);
  return true;
}

}  // namespace shrink::gui
