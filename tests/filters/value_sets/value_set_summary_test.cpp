// What a front end shows of the filled 更多条件 beyond its form: the entry,
// the note and the tip, by what each panel holds. The form's own boxes never
// count, however many are filled.
#include "filters/value_sets/value_set_summary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filters/panels.h"
#include "tests/support/map_boxes.h"

namespace shrink {
namespace {

struct Case {
  const char* name;
  // Texts by "panel key" ("后三 和值"), or by form box number ("1").
  std::map<std::string, std::string> filled;
  std::string entry;
  std::string note;
  std::string tip;
};

test_support::MapBoxes BoxesOf(const std::map<std::string, std::string>& filled) {
  test_support::MapBoxes boxes;
  for (const auto& [where, text] : filled) {
    const std::size_t space = where.find(' ');
    if (space == std::string::npos) {
      boxes.texts[std::stoi(where)] = text;
      continue;
    }
    const Panel& panel = where.substr(0, space) == "后三" ? kLastThreePanel : kLastTwoPanel;
    boxes.texts[FindStep(panel, where.substr(space + 1))->box] = text;
  }
  return boxes;
}

TEST(ValueSetSummaryTest, NamesTheFilledValueSetsOfEachPanel) {
  const Case cases[] = {
      {"none, the form full", {{"1", "1"}, {"19", "2"}, {"42", "123"}}, "更多条件", "", ""},
      {"three of the last three",
       {{"后三 奇偶比", "2:1"}, {"后三 和值", "10 11"}, {"后三 形态", "组六"}},
       "更多条件（后三 3 项）",
       "更多条件：后三 3 项",
       "后三 和值：10 11\n后三 形态：组六\n后三 奇偶比：2:1"},
      {"both panels, the same key",
       {{"后二 和值", "9"}, {"后三 和值", "10"}},
       "更多条件（后三 1 项，后二 1 项）",
       "更多条件：后三 1 项，后二 1 项",
       "后三 和值：10\n后二 和值：9"},
      {"a value set listing no value is not filled",
       {{"后三 和值", ","}, {"后三 形态", " "}, {"后二 形态", "\r\n"}, {"后二 和值", "9"}},
       "更多条件（后二 1 项）",
       "更多条件：后二 1 项",
       "后二 和值：9"},
      {"history conditions count as value sets",
       {{"后三 重号", "1"}, {"后三 和值", "10"}, {"后二 十位遗漏", "0"}},
       "更多条件（后三 2 项，后二 1 项）",
       "更多条件：后三 2 项，后二 1 项",
       "后三 和值：10\n后三 重号：1\n后二 十位遗漏：0"},
      {"the last two alone",
       {{"后二 012路定位", "00 11"}},
       "更多条件（后二 1 项）",
       "更多条件：后二 1 项",
       "后二 012路定位：00 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto filled = FilledValueSets(BoxesOf(c.filled));
    EXPECT_EQ(MoreConditionsEntry(filled), c.entry);
    EXPECT_EQ(MoreConditionsNote(filled), c.note);
    EXPECT_EQ(MoreConditionsTip(filled), c.tip);
  }
}

}  // namespace
}  // namespace shrink
