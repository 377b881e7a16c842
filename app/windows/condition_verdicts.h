// What each condition box of a panel does to the full set, kept by the box's
// text: while the user types in one box, only that box's condition is applied
// again, however large the bases in the other boxes are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink::gui {

// What one condition box reads now; `step` is an index into the panel's steps.
struct StepText {
  std::size_t step;
  std::string text;
};

class ConditionVerdicts {
 public:
  explicit ConditionVerdicts(const shrink::Panel& panel);

  // Takes what the given boxes read now; each text that differs from the last
  // one is applied to the full set again. Returns whether any text changed.
  bool Update(std::vector<StepText> texts);

  // The filled conditions in run order, with their texts.
  [[nodiscard]] const std::vector<shrink::FilledCondition>& Filled() const { return filled_; }
  // The fail masks of Filled(): bit i of a member is Filled()[i].
  [[nodiscard]] const shrink::FailMasks& Masks() const { return masks_; }

 private:
  // Takes the text of one step; returns whether it changed.
  bool Take(StepText read);

  const shrink::Panel& panel_;
  // Each text is held once, here: a base of a million entries is never copied.
  std::vector<shrink::FilledCondition> filled_;
  std::vector<std::size_t> filled_steps_;  // the step of each of filled_, ascending
  // For each of filled_, whether its condition keeps each member (index =
  // the member's value).
  std::vector<std::vector<bool>> kept_;
  shrink::FailMasks masks_;
};

}  // namespace shrink::gui
