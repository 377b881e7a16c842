// The two condition panels of the main window as data: the features that
// work on a panel's conditions as a whole (statistics, tolerance, schemes,
// the command line) walk these instead of knowing box numbers.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filters/boxes.h"
#include "filters/history_sets/history_family.h"
#include "filters/value_sets/value_set_family.h"

namespace shrink {

struct Panel {
  // The panel's name in scheme files and on the command line.
  std::string_view name;
  // How the windows name the panel: "后三" or "后二".
  std::string_view caption;
  // 3 for the last-three panel (000-999), 2 for the last-two panel (00-99).
  int width;
  // Every step of a run in order: the form's boxes, the value sets, then the
  // history conditions.
  std::span<const PipelineStep> steps;
  RunOutput output;
  // The value-set families (更多条件) among the steps, in run order.
  std::span<const ValueSetFamily> value_sets;
  // The history conditions (历史条件) among the steps, in run order.
  std::span<const HistoryFamily> history_sets;
  // The boxes the panel's "清空" empties, in order.
  std::span<const int> cleared_boxes;
};

extern const Panel kLastThreePanel;
extern const Panel kLastTwoPanel;
inline const std::array<const Panel*, 2> kPanels{&kLastThreePanel, &kLastTwoPanel};

// A panel's condition texts by key; an absent key is an empty box.
using ConditionTexts = std::map<std::string, std::string, std::less<>>;

// One condition box that takes part in a run: its text IsFilled.
struct FilledCondition {
  std::string_view key;
  std::string text;
  ConditionCall apply;
  // The family of a history condition, whose value changes from draw to
  // draw; nullptr for the others.
  const HistoryFamily* history = nullptr;
};

// The panel's "缩水" as its button runs it: every filled condition box
// applied in run order to the full set of the panel's width; writes the
// result and count boxes. History conditions read `history`; a filled one
// without it throws HistoryNeeded before any box is written.
void RunPanel(const Panel& panel, Boxes& boxes, const DrawHistory* history = nullptr);
// The panel's "清空": empties panel.cleared_boxes.
void ClearPanel(const Panel& panel, Boxes& boxes);

// The panel called `name` ("last_three", "last_two"), or nullptr.
[[nodiscard]] const Panel* FindPanel(std::string_view name);
// The step of `panel` whose key is `key`, or nullptr.
[[nodiscard]] const PipelineStep* FindStep(const Panel& panel, std::string_view key);
// Every value-set family of the panel in run order: its value sets (更多条件),
// then the families its history conditions (历史条件) read their texts by.
[[nodiscard]] std::vector<const ValueSetFamily*> RunOrderFamilies(const Panel& panel);
// The panels that have a condition called `key`, in the order of kPanels:
// none, one, or both for a value set they share (和值, 形态 …).
[[nodiscard]] std::vector<const Panel*> FindPanelsOfKey(std::string_view key);

// The panel's filled conditions in run order, the history conditions bound
// to `history`. Without it they are listed all the same, and applying one
// throws HistoryNeeded: a condition the user filled is never left out.
[[nodiscard]] std::vector<FilledCondition> FilledConditions(const Panel& panel,
                                                            const ConditionTexts& texts,
                                                            const DrawHistory* history = nullptr);
// The panel's condition boxes as they read now, those not filled left out.
[[nodiscard]] ConditionTexts ReadConditionTexts(const Panel& panel, const Boxes& boxes);

}  // namespace shrink
