/*
 * Runs a panel's steps in order over one list, each filled step narrowing what the earlier ones
 * kept, then writes the result and its count. IsFilled decides which boxes take part.
 */
#include "filters/boxes.h"

#include <utility>

#include "filters/history_sets/history_steps.h"
#include "filters/value_sets/value_set_family.h"
#include "numbers/count_label.h"

namespace shrink {

bool IsFilled(BoxKind kind, std::string_view text) {
  // A value-set text counts only when it lists at least one piece; any other kind counts when it
  // is non-empty.
  return kind == BoxKind::kValueSet ? !ListsNoPiece(text) : !text.empty();
}

void RunPipeline(Boxes& boxes, std::string full_set, std::span<const PipelineStep> steps,
                 RunOutput output, const DrawHistory* history) {
  std::string list = std::move(full_set);
  for (const PipelineStep& step : steps) {
    const std::string condition = boxes.Text(step.box);
    // A filled history step with no history throws here, before either output box is written.
    if (IsFilled(step.kind, condition)) list = ConditionOf(step, history)(list, condition);
  }
  boxes.SetText(output.result_box, list);
  // The count is of what the result box shows, read back.
  boxes.SetText(output.count_box, CountLabel(boxes.Text(output.result_box)));
}

}  // namespace shrink
