#include "filters/history_sets/history_family.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "filters/history_sets/history_steps.h"
#include "filters/panels.h"
#include "tests/support/made_draws.h"
#include "tests/support/map_boxes.h"

namespace shrink {
namespace {

using test_support::MadeDraws;

const HistoryFamily& Family(const Panel& panel, std::string_view key) {
  for (const HistoryFamily& family : panel.history_sets) {
    if (family.set.key == key) return family;
  }
  throw std::out_of_range(std::string(key));
}

// The value of `member` in the family `key` of `panel`, after `numbers`.
std::string ValueAfter(const Panel& panel, std::string_view key,
                       const std::vector<std::string>& numbers, int member) {
  const HistoryFamily& family = Family(panel, key);
  const std::vector<Draw> draws = MadeDraws(numbers);
  const int index = family.value_after(member, HistoryOf(draws, panel.width));
  return std::string(family.set.values[static_cast<std::size_t>(index)]);
}

struct ValueCase {
  const Panel* panel;
  std::string_view key;
  std::vector<std::string> draws;
  int member;
  std::string value;
};

TEST(HistoryFamilyTest, ValuesAfterTheLastDrawByHand) {
  const std::vector<ValueCase> cases = {
      // 重号: each digit of the last draw matches once.
      {&kLastThreePanel, "重号", {"123"}, 113, "2"},
      {&kLastThreePanel, "重号", {"123"}, 321, "3"},
      {&kLastThreePanel, "重号", {"123"}, 456, "0"},
      {&kLastThreePanel, "重号", {"112"}, 111, "2"},
      {&kLastThreePanel, "重号", {"112"}, 211, "3"},
      // 定位重号: the same digit at the same place.
      {&kLastThreePanel, "定位重号", {"123"}, 321, "1"},
      {&kLastThreePanel, "定位重号", {"123"}, 123, "3"},
      {&kLastThreePanel, "定位重号", {"123"}, 124, "2"},
      // 邻号: a place whose digit is next to any digit of the last draw, 9 and 0 too.
      {&kLastThreePanel, "邻号", {"123"}, 0, "3"},
      {&kLastThreePanel, "邻号", {"123"}, 224, "3"},
      {&kLastThreePanel, "邻号", {"123"}, 456, "1"},
      {&kLastThreePanel, "邻号", {"123"}, 999, "0"},
      {&kLastThreePanel, "邻号", {"900"}, 181, "3"},
      // The last draw of a file with older draws before it.
      {&kLastThreePanel, "重号", {"999", "123"}, 999, "0"},
      // The last two digits of the draws for 后二; five-digit draws too.
      {&kLastTwoPanel, "重号", {"123"}, 32, "2"},
      {&kLastTwoPanel, "定位重号", {"92882"}, 82, "2"},
      {&kLastTwoPanel, "邻号", {"123"}, 41, "2"},
      {&kLastTwoPanel, "邻号", {"123"}, 47, "1"},
      {&kLastThreePanel, "定位重号", {"92882"}, 882, "3"},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(ValueAfter(*c.panel, c.key, c.draws, c.member), c.value)
        << c.panel->caption << " " << c.key << " after " << c.draws.back() << ": " << c.member;
  }
}

TEST(HistoryFamilyTest, OmissionsCountDrawsSinceTheDigitStoodAtThePlace) {
  const std::vector<std::string> draws = {"120", "345", "105", "678"};
  // 百位: 1 stood there two draws before the last; 6 in the last; 9 never.
  EXPECT_EQ(ValueAfter(kLastThreePanel, "百位遗漏", draws, 100), "1");
  EXPECT_EQ(ValueAfter(kLastThreePanel, "百位遗漏", draws, 600), "0");
  EXPECT_EQ(ValueAfter(kLastThreePanel, "百位遗漏", draws, 900), "4");
  // 十位: 2 stood there in the first draw only.
  EXPECT_EQ(ValueAfter(kLastThreePanel, "十位遗漏", draws, 20), "3");
  // 个位: 5 in the two draws before the last.
  EXPECT_EQ(ValueAfter(kLastThreePanel, "个位遗漏", draws, 5), "1");
  EXPECT_EQ(ValueAfter(kLastTwoPanel, "十位遗漏", draws, 70), "0");
  EXPECT_EQ(ValueAfter(kLastTwoPanel, "个位遗漏", draws, 0), "3");
}

TEST(HistoryFamilyTest, OmissionsOfThirtyDrawsOrMoreAreOneValue) {
  std::vector<std::string> draws(29, "000");
  draws.insert(draws.begin(), "111");
  // 1 stood at 百 30 draws ago, 2 never in 30 draws.
  EXPECT_EQ(ValueAfter(kLastThreePanel, "百位遗漏", draws, 100), "29");
  draws.push_back("000");
  EXPECT_EQ(ValueAfter(kLastThreePanel, "百位遗漏", draws, 100), "30+");
  EXPECT_EQ(ValueAfter(kLastThreePanel, "百位遗漏", draws, 200), "30+");
}

TEST(HistoryFamilyTest, TextsReadAsValueSetsWithThirtyPlus) {
  const ValueSetFamily& omission = Family(kLastThreePanel, "十位遗漏").set;
  EXPECT_THAT(ValueSetRefusal(omission, "3-1"), testing::HasSubstr("前大后小"));
  EXPECT_EQ(CanonicalValueSetText(omission, "30+,0-2 05"), "0 1 2 5 30+");
  // Numbers name the omissions 0-29: "30+" is written as it is.
  EXPECT_THAT(ValueSetRefusal(omission, "30"), testing::HasSubstr("可取 0 至 29 与 30+"));
  EXPECT_THAT(ValueSetRefusal(omission, "25-30"), testing::HasSubstr("超出了 0 至 29"));
  EXPECT_EQ(ValueSetRefusal(omission, "0-5 30+"), "");
  EXPECT_THAT(ValueSetRefusal(Family(kLastTwoPanel, "重号").set, "3"),
              testing::HasSubstr("可取 0 至 2"));
}

TEST(HistoryFamilyTest, RunsAfterTheValueSetsAndNeverWithoutDraws) {
  const std::vector<Draw> draws = MadeDraws({"555", "123"});
  const DrawHistory history = HistoryOf(draws, 3);
  test_support::MapBoxes boxes;
  boxes.texts[101] = "6";  // 和值 6
  boxes.texts[122] = "3";  // 定位重号 3: the last draw itself
  RunPanel(kLastThreePanel, boxes, &history);
  EXPECT_EQ(boxes.texts[46], "123");
  EXPECT_EQ(boxes.texts[47], "计1注");

  test_support::MapBoxes without;
  without.texts[122] = "3";
  without.texts[46] = "earlier result";
  try {
    RunPanel(kLastThreePanel, without);
    FAIL() << "ran without draws";
  } catch (const HistoryNeeded& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("“定位重号”"));
    EXPECT_THAT(error.what(), testing::HasSubstr("开奖数据"));
  }
  EXPECT_EQ(without.texts[46], "earlier result");
}

TEST(HistoryFamilyTest, FilledConditionsBindTheHistoryOrRefuseWhenApplied) {
  const std::vector<Draw> draws = MadeDraws({"123"});
  const DrawHistory history = HistoryOf(draws, 2);
  const ConditionTexts texts = {{"重号", "2"}, {"和值", "5"}};
  const std::vector<FilledCondition> bound = FilledConditions(kLastTwoPanel, texts, &history);
  ASSERT_EQ(bound.size(), 2u);
  EXPECT_EQ(bound[0].key, "和值");
  EXPECT_EQ(bound[0].history, nullptr);
  EXPECT_EQ(bound[1].key, "重号");
  ASSERT_NE(bound[1].history, nullptr);
  EXPECT_EQ(bound[1].apply("23 32 22 05", "2"), "23 32");

  const std::vector<FilledCondition> unbound = FilledConditions(kLastTwoPanel, texts);
  ASSERT_EQ(unbound.size(), 2u);
  EXPECT_THROW((void)unbound[1].apply("23", "2"), HistoryNeeded);
}

}  // namespace
}  // namespace shrink
