/*
 * Defines the two panels as tables of steps, value sets, history conditions and output boxes, plus
 * helpers that run, clear and look them up. A run starts from the full set of the panel's width
 * and passes the steps, output boxes and history to RunPipeline. ReadConditionTexts captures the
 * filled boxes by key, and FilledConditions turns such texts back into callable conditions, so the
 * same conditions can be applied outside a button press.
 */
#include "filters/panels.h"

#include "filters/history_sets/history_steps.h"
#include "filters/three/last_three_run.h"
#include "filters/two/last_two_run.h"
#include "numbers/number_list.h"

namespace shrink {

const Panel kLastThreePanel{.name = "last_three",
                            .caption = "后三",
                            .width = 3,
                            .steps = kLastThreeSteps,
                            .output = kLastThreeOutput,
                            .value_sets = value_sets::kLastThreeFamilies,
                            .history_sets = history_sets::kLastThreeHistory,
                            .cleared_boxes = kLastThreeClearedBoxes};
const Panel kLastTwoPanel{.name = "last_two",
                          .caption = "后二",
                          .width = 2,
                          .steps = kLastTwoSteps,
                          .output = kLastTwoOutput,
                          .value_sets = value_sets::kLastTwoFamilies,
                          .history_sets = history_sets::kLastTwoHistory,
                          .cleared_boxes = kLastTwoClearedBoxes};

void RunPanel(const Panel& panel, Boxes& boxes, const DrawHistory* history) {
  // The whole result comes from RunPipeline; this only supplies the starting set for the panel's
  // width.
  RunPipeline(boxes, MakeFullSet(panel.width), panel.steps, panel.output, history);
}

void ClearPanel(const Panel& panel, Boxes& boxes) {
  // Boxes are emptied one at a time, in the order cleared_boxes lists them.
  for (const int box : panel.cleared_boxes) boxes.SetText(box, "");
}

const Panel* FindPanel(std::string_view name) {
  // The first panel in kPanels order whose name matches is returned.
  for (const Panel* panel : kPanels) {
    if (panel->name == name) return panel;
  }
  return nullptr;
}

const PipelineStep* FindStep(const Panel& panel, std::string_view key) {
  // The first step in run order with the key wins.
  for (const PipelineStep& step : panel.steps) {
    if (step.key == key) return &step;
  }
  return nullptr;
}

std::vector<const ValueSetFamily*> RunOrderFamilies(const Panel& panel) {
  std::vector<const ValueSetFamily*> families;
  for (const ValueSetFamily& family : panel.value_sets) families.push_back(&family);
  // History families contribute the value set embedded in them, so these pointers point into the
  // history tables.
  for (const HistoryFamily& family : panel.history_sets) families.push_back(&family.set);
  return families;
}

std::vector<const Panel*> FindPanelsOfKey(std::string_view key) {
  std::vector<const Panel*> panels;
  for (const Panel* panel : kPanels) {
    // A key both panels share returns both, the last-three panel first.
    if (FindStep(*panel, key) != nullptr) panels.push_back(panel);
  }
  return panels;
}

std::vector<FilledCondition> FilledConditions(const Panel& panel, const ConditionTexts& texts,
                                              const DrawHistory* history) {
  std::vector<FilledCondition> filled;
  for (const PipelineStep& step : panel.steps) {
    // Texts whose key no step has are ignored.
    const auto text = texts.find(step.key);
    // The text is checked again against this step's kind, so an entry that is not filled for that
    // kind is left out.
    if (text != texts.end() && IsFilled(step.kind, text->second)) {
      // FindHistoryFamily is non-null only for history boxes, which marks the history conditions
      // among the filled ones.
      filled.push_back(
          {step.key, text->second, ConditionOf(step, history), FindHistoryFamily(step.box)});
    }
  }
  return filled;
}

ConditionTexts ReadConditionTexts(const Panel& panel, const Boxes& boxes) {
  ConditionTexts texts;
  for (const PipelineStep& step : panel.steps) {
    std::string text = boxes.Text(step.box);
    // emplace leaves an existing key alone, so if two steps shared a key, the first step's text
    // would be kept.
    if (IsFilled(step.kind, text)) texts.emplace(step.key, std::move(text));
  }
  return texts;
}

}  // namespace shrink
