// The main window's form and the panels' steps name the boxes alike: a
// step's key, which schemes, the command line and the statistics use, is the
// caption the user reads beside its box, and the box sits in its panel.
#include "forms/main_window_form.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "filters/panels.h"

namespace shrink {
namespace {

using forms::ControlKind;
using forms::ControlRow;

const ControlRow* FormRow(std::string_view name) {
  for (const ControlRow& row : forms::kMainWindowForm) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::string BoxName(int box) { return "编辑框" + std::to_string(box); }

// The caption of the group at the top of the row's parents: "后三缩水条件栏".
std::string_view PanelGroupOf(const ControlRow& row) {
  const ControlRow* group = &row;
  while (*group->parent != '\0') group = FormRow(group->parent);
  return group->text;
}

bool IsConditionBox(ControlKind kind) {
  return kind == ControlKind::kDigitBox || kind == ControlKind::kBoldGroupBox ||
         kind == ControlKind::kListBox;
}

TEST(MainWindowFormTest, EveryStepKeyIsTheCaptionOfItsBox) {
  for (const Panel* panel : kPanels) {
    for (const PipelineStep& step : panel->steps) {
      const ControlRow* row = FormRow(BoxName(step.box));
      // The value sets are kept off the form, in 更多条件.
      if (step.kind == BoxKind::kValueSet) {
        EXPECT_EQ(row, nullptr) << step.key;
        continue;
      }
      ASSERT_NE(row, nullptr) << step.key;
      EXPECT_EQ(std::string_view(row->accessible_name), step.key) << row->name;
      EXPECT_TRUE(PanelGroupOf(*row).starts_with(panel->caption)) << row->name;
    }
  }
}

TEST(MainWindowFormTest, EveryConditionBoxIsAStepOfItsPanel) {
  for (const ControlRow& row : forms::kMainWindowForm) {
    if (!IsConditionBox(row.kind)) continue;
    const std::vector<const Panel*> panels = FindPanelsOfKey(row.accessible_name);
    ASSERT_EQ(panels.size(), 1u) << row.name;
    EXPECT_TRUE(PanelGroupOf(row).starts_with(panels.front()->caption)) << row.name;
    EXPECT_EQ(BoxName(FindStep(*panels.front(), row.accessible_name)->box), row.name);
  }
}

}  // namespace
}  // namespace shrink
