#include "app/windows/condition_verdicts.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "analysis/members_kept.h"

namespace shrink::gui {

ConditionVerdicts::ConditionVerdicts(const shrink::Panel& panel)
    : panel_(panel), kept_(panel.steps.size()), masks_(shrink::BuildFailMasks(panel.width, {})) {}

bool ConditionVerdicts::Update(std::vector<StepText> texts) {
  bool changed = false;
  for (StepText& read : texts) changed |= Take(std::move(read));
  if (!changed) return false;
  // Every condition tests each member on its own, so the panel's masks are
  // the single conditions' bits side by side, in run order.
  std::ranges::fill(masks_.masks, 0);
  for (std::size_t i = 0; i < filled_steps_.size(); ++i) {
    const std::vector<bool>& kept = kept_[filled_steps_[i]];
    for (std::size_t member = 0; member < kept.size(); ++member) {
      if (!kept[member]) masks_.masks[member] |= FailMask{1} << i;
    }
  }
  return true;
}

bool ConditionVerdicts::Take(StepText read) {
  const auto place = std::ranges::lower_bound(filled_steps_, read.step);
  const auto at = filled_.begin() + (place - filled_steps_.begin());
  const bool held = place != filled_steps_.end() && *place == read.step;
  if (held ? at->text == read.text : read.text.empty()) return false;
  if (read.text.empty()) {
    filled_.erase(at);
    filled_steps_.erase(place);
    kept_[read.step].clear();
    return true;
  }
  const shrink::PipelineStep& row = panel_.steps[read.step];
  const auto filled = held ? at : filled_.insert(at, {row.key, {}, row.apply});
  if (!held) filled_steps_.insert(place, read.step);
  filled->text = std::move(read.text);
  kept_[read.step] = shrink::MembersKept(row.apply, filled->text, panel_.width);
  return true;
}

}  // namespace shrink::gui
