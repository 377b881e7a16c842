// The panels as data: names, keys and the filled conditions of a panel.
#include "filters/panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/members_kept.h"
#include "filters/step_families.h"
#include "filters/value_sets/value_set_steps.h"
#include "numbers/number_list.h"
#include "tests/support/map_boxes.h"

namespace shrink {
namespace {

// A form box's key names it in one panel; only a value set may be in both.
TEST(PanelsTest, EveryKeyNamesOneConditionOfItsPanels) {
  std::set<std::string_view> form_keys;
  std::set<int> boxes;
  for (const Panel* panel : kPanels) {
    EXPECT_EQ(FindPanel(panel->name), panel);
    std::set<std::string_view> keys;
    for (const PipelineStep& step : panel->steps) {
      EXPECT_TRUE(keys.insert(step.key).second) << step.key << " is named twice";
      EXPECT_TRUE(boxes.insert(step.box).second) << step.box << " is used twice";
      EXPECT_EQ(FindStep(*panel, step.key), &step) << step.key;
      const std::vector<const Panel*> panels = FindPanelsOfKey(step.key);
      EXPECT_NE(std::find(panels.begin(), panels.end(), panel), panels.end()) << step.key;
      if (step.kind != BoxKind::kValueSet) {
        EXPECT_TRUE(form_keys.insert(step.key).second) << step.key;
        EXPECT_EQ(panels.size(), 1u) << step.key;
      }
    }
  }
  EXPECT_EQ(form_keys.size(), 29u + 14u);
  EXPECT_EQ(kLastThreePanel.steps.size(), 29u + 16u + 6u);
  EXPECT_EQ(kLastTwoPanel.steps.size(), 14u + 6u + 5u);
  EXPECT_EQ(FindPanelsOfKey("和值"), (std::vector<const Panel*>{&kLastThreePanel, &kLastTwoPanel}));
  EXPECT_EQ(FindPanel("last_four"), nullptr);
  EXPECT_TRUE(FindPanelsOfKey("定胆吗").empty());
  EXPECT_EQ(FindStep(kLastTwoPanel, "定胆码"), nullptr);
}

// The value sets follow the form's boxes, in the order of their family
// table; each step is its family's box and keeps the members whose value
// its text lists.
TEST(PanelsTest, ValueSetsRunAfterTheFormInTableOrder) {
  for (const Panel* panel : kPanels) {
    const std::size_t form =
        panel->steps.size() - panel->value_sets.size() - panel->history_sets.size();
    for (std::size_t i = 0; i < panel->steps.size(); ++i) {
      EXPECT_EQ(panel->steps[i].kind == BoxKind::kValueSet, i >= form) << panel->steps[i].key;
    }
    const int members = FullSetSize(panel->width);
    for (std::size_t i = 0; i < panel->value_sets.size(); ++i) {
      const PipelineStep& step = panel->steps[form + i];
      const ValueSetFamily& family = panel->value_sets[i];
      EXPECT_EQ(step.key, family.key);
      EXPECT_EQ(FindValueSetFamily(step.box), &family) << family.key;
      EXPECT_EQ(family.width, panel->width) << family.key;
      std::string listed;
      for (int member = 0; member < members; ++member) {
        if (family.value_of(member) != 0) continue;
        if (!listed.empty()) listed += ' ';
        listed += PadZeros(std::to_string(member), panel->width);
      }
      const std::string first(family.values.front());
      EXPECT_EQ(step.apply(MakeFullSet(panel->width), first), listed) << family.key;
    }
  }
  EXPECT_EQ(FindValueSetFamily(1), nullptr);
}

TEST(PanelsTest, FilledConditionsInRunOrderWithoutTheEmptyBoxes) {
  const ConditionTexts texts{
      {"删除后三两码", "11"}, {"定胆码", "1"}, {"杀百位", ""}, {"通杀码", " "}, {"胆组②", "1=1"}};
  std::vector<std::string_view> keys;
  for (const FilledCondition& condition : FilledConditions(kLastThreePanel, texts)) {
    keys.push_back(condition.key);
    ASSERT_NE(condition.apply.target<Condition>(), nullptr);
    EXPECT_EQ(*condition.apply.target<Condition>(),
              FindStep(kLastThreePanel, condition.key)->apply);
    EXPECT_EQ(condition.text, texts.at(std::string(condition.key)));
  }
  EXPECT_EQ(keys, (std::vector<std::string_view>{"定胆码", "通杀码", "胆组②", "删除后三两码"}));
  EXPECT_TRUE(FilledConditions(kLastTwoPanel, texts).empty());
}

// A value set whose text lists no value, only separators, is an empty
// condition: it is not run, not read from the boxes, not counted as filled.
// A box of the form with one space still takes part, as the user left it.
TEST(PanelsTest, AValueSetListingNoValueIsEmpty) {
  struct Case {
    const char* name;
    std::string text;
    bool filled;
  };
  const Case kCases[] = {
      {"a comma", ",", false},         {"spaces", "  ", false},
      {"a line break", "\r\n", false}, {"separators mixed", " ,\t, ", false},
      {"one value", " ,10, ", true},   {"a refused value", "x", true},
  };
  for (const Case& c : kCases) {
    const PipelineStep& sum = *FindStep(kLastThreePanel, "和值");
    EXPECT_EQ(IsFilled(sum.kind, c.text), c.filled) << c.name;
    const ConditionTexts texts{{"和值", c.text}, {"通杀码", " "}};
    std::vector<std::string_view> keys;
    for (const FilledCondition& condition : FilledConditions(kLastThreePanel, texts)) {
      keys.push_back(condition.key);
    }
    std::vector<std::string_view> expected{"通杀码"};
    if (c.filled) expected.push_back("和值");
    EXPECT_EQ(keys, expected) << c.name;

    test_support::MapBoxes boxes;
    boxes.texts = {{sum.box, c.text}, {FindStep(kLastThreePanel, "通杀码")->box, " "}};
    EXPECT_EQ(ReadConditionTexts(kLastThreePanel, boxes).contains("和值"), c.filled) << c.name;
    RunPanel(kLastThreePanel, boxes);
    // 通杀码 " " drops nothing; a value set listing nothing drops nothing
    // either, where one that lists a value keeps only its members.
    EXPECT_EQ(boxes.texts[kLastThreePanel.output.count_box] == "计1000注", !c.filled) << c.name;
  }
}

}  // namespace
}  // namespace shrink
