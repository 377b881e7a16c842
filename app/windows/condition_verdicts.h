// What each condition box of a panel does to the full set, kept by the box's
// text: while the user types in one box, only that box's condition is applied
// again, however large the bases in the other boxes are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "history/draw_history.h"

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

  // Binds the history conditions to `history` (none: no draws loaded) and
  // applies the filled ones again. Returns whether any is filled.
  bool SetHistory(std::optional<shrink::DrawHistory> history);

  // HistoryNeeded's message when a history condition is filled and no
  // draws are loaded; then Masks() do not tell what a run keeps and no
  // figure is to be read from them. Empty otherwise.
  [[nodiscard]] const std::string& Refusal() const { return refusal_; }
  // The history the history conditions read, or nullptr.
  [[nodiscard]] const shrink::DrawHistory* History() const {
    return history_ ? &*history_ : nullptr;
  }

  // The filled conditions in run order, with their texts.
  [[nodiscard]] const std::vector<shrink::FilledCondition>& Filled() const { return filled_; }
  // The fail masks of Filled(): bit i of a member is Filled()[i].
  [[nodiscard]] const shrink::FailMasks& Masks() const { return masks_; }

 private:
  // Takes the text of one step; returns whether it changed.
  bool Take(StepText read);
  // Applies filled_[index] to the full set into kept_[index].
  void Apply(std::size_t index);
  // Refusal() as the filled conditions and the history are now.
  void FindRefusal();

  const shrink::Panel& panel_;
  // Each text is held once, here: a base of a million entries is never copied.
  std::vector<shrink::FilledCondition> filled_;
  std::vector<std::size_t> filled_steps_;  // the step of each of filled_, ascending
  // For each of filled_, whether its condition keeps each member (index =
  // the member's value).
  std::vector<std::vector<bool>> kept_;
  shrink::FailMasks masks_;
  std::optional<shrink::DrawHistory> history_;
  std::string refusal_;
};

}  // namespace shrink::gui
