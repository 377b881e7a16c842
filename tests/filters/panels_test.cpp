// The panels as data: names, keys and the filled conditions of a panel.
#include "filters/panels.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

namespace shrink {
namespace {

TEST(PanelsTest, EveryKeyNamesOneConditionOfOnePanel) {
  std::set<std::string_view> keys;
  for (const Panel* panel : kPanels) {
    EXPECT_EQ(FindPanel(panel->name), panel);
    for (const PipelineStep& step : panel->steps) {
      EXPECT_TRUE(keys.insert(step.key).second) << step.key << " is named twice";
      EXPECT_EQ(FindPanelOfKey(step.key), panel) << step.key;
      EXPECT_EQ(FindStep(*panel, step.key), &step) << step.key;
    }
  }
  EXPECT_EQ(keys.size(), 29u + 14u);
  EXPECT_EQ(FindPanel("last_four"), nullptr);
  EXPECT_EQ(FindPanelOfKey("定胆吗"), nullptr);
  EXPECT_EQ(FindStep(kLastTwoPanel, "定胆码"), nullptr);
}

TEST(PanelsTest, FilledConditionsInRunOrderWithoutTheEmptyBoxes) {
  const ConditionTexts texts{
      {"删除后三两码", "11"}, {"定胆码", "1"}, {"杀百位", ""}, {"通杀码", " "}, {"胆组②", "1=1"}};
  std::vector<std::string_view> keys;
  for (const FilledCondition& condition : FilledConditions(kLastThreePanel, texts)) {
    keys.push_back(condition.key);
    EXPECT_EQ(condition.apply, FindStep(kLastThreePanel, condition.key)->apply);
    EXPECT_EQ(condition.text, texts.at(std::string(condition.key)));
  }
  EXPECT_EQ(keys, (std::vector<std::string_view>{"定胆码", "通杀码", "胆组②", "删除后三两码"}));
  EXPECT_TRUE(FilledConditions(kLastTwoPanel, texts).empty());
}

}  // namespace
}  // namespace shrink
