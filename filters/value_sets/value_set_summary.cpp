/*
 * Derives what a front end shows of filled value sets. FilledValueSets reads each panel's
 * families, in RunOrderFamilies order, into a per-panel map from key to text. The count, entry,
 * note and tip are all built from that array.
 */
#include "filters/value_sets/value_set_summary.h"

#include <cstddef>
#include <string>

namespace shrink {
namespace {

// The panel index must be below kPanels.size().
std::string PanelName(std::size_t panel) { return std::string(kPanels[panel]->caption); }

}  // namespace

std::array<ConditionTexts, 2> FilledValueSets(const Boxes& boxes) {
  std::array<ConditionTexts, 2> filled;
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    // The history conditions are value sets as well, and narrow a run as much.
    for (const ValueSetFamily* family : RunOrderFamilies(*kPanels[panel])) {
      std::string text = boxes.Text(family->box);
      // Only texts that IsFilled accepts for a value set are kept, and they are moved into the
      // map.
      if (IsFilled(BoxKind::kValueSet, text)) filled[panel].emplace(family->key, std::move(text));
    }
  }
  return filled;
}

std::string FilledValueSetsCount(const std::array<ConditionTexts, 2>& filled) {
  std::string count;
  for (std::size_t panel = 0; panel < filled.size(); ++panel) {
    if (filled[panel].empty()) continue;
    // Panels with nothing filled are skipped, so a lone "后二 1 项" carries no leading comma.
    if (!count.empty()) count += "，";
    count += PanelName(panel) + " " + std::to_string(filled[panel].size()) + " 项";
  }
  return count;
}

std::string MoreConditionsEntry(const std::array<ConditionTexts, 2>& filled) {
  const std::string count = FilledValueSetsCount(filled);
  return count.empty() ? "更多条件" : "更多条件（" + count + "）";
}

std::string MoreConditionsNote(const std::array<ConditionTexts, 2>& filled) {
  const std::string count = FilledValueSetsCount(filled);
  return count.empty() ? std::string() : "更多条件：" + count;
}

std::string MoreConditionsTip(const std::array<ConditionTexts, 2>& filled) {
  std::string tip;
  for (std::size_t panel = 0; panel < filled.size(); ++panel) {
    // In run order, as the window lists them, not in the order of the keys.
    for (const ValueSetFamily* family : RunOrderFamilies(*kPanels[panel])) {
      // Looking up by key while walking the families keeps the tip in run order.
      const auto text = filled[panel].find(family->key);
      if (text == filled[panel].end()) continue;
      if (!tip.empty()) tip += '\n';
      tip += PanelName(panel) + " " + std::string(family->key) + "：" + text->second;
    }
  }
  return tip;
}

}  // namespace shrink
