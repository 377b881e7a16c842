#include "app/windows/condition_verdicts.h"

#include <cstdint>
#include <span>
#include <utility>

namespace shrink::gui {

ConditionVerdicts::ConditionVerdicts(const shrink::Panel& panel)
    : panel_(panel),
      texts_(panel.steps.size()),
      fails_(panel.steps.size(), shrink::BuildFailMasks(panel.width, {})) {
  Assemble();
}

bool ConditionVerdicts::Update(std::vector<StepText> texts) {
  bool changed = false;
  for (StepText& read : texts) {
    if (texts_[read.step] == read.text) continue;
    changed = true;
    texts_[read.step] = std::move(read.text);
    const shrink::PipelineStep& row = panel_.steps[read.step];
    std::vector<shrink::FilledCondition> alone;
    if (!texts_[read.step].empty()) alone.push_back({row.key, texts_[read.step], row.apply});
    fails_[read.step] = shrink::BuildFailMasks(panel_.width, alone);
  }
  if (changed) Assemble();
  return changed;
}

// Every condition tests each member on its own, so the panel's masks are the
// single conditions' bits side by side, in run order.
void ConditionVerdicts::Assemble() {
  filled_.clear();
  masks_ = shrink::BuildFailMasks(panel_.width, {});
  for (std::size_t step = 0; step < texts_.size(); ++step) {
    if (texts_[step].empty()) continue;
    const std::uint32_t bit = 1u << filled_.size();
    const std::vector<std::uint32_t>& alone = fails_[step].masks;
    for (std::size_t member = 0; member < alone.size(); ++member) {
      if (alone[member] != 0) masks_.masks[member] |= bit;
    }
    const shrink::PipelineStep& row = panel_.steps[step];
    filled_.push_back({row.key, texts_[step], row.apply});
  }
}

}  // namespace shrink::gui
