// Statistics and the check of a member, on panels small enough to count by
// hand, and the properties that tie them to the plain run on full panels.
#include "analysis/condition_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "filters/history_sets/history_steps.h"
#include "filters/panels.h"
#include "numbers/number_list.h"
#include "numbers/pieces.h"

namespace shrink {
namespace {

struct Counts {
  std::string_view key;
  std::size_t alone;
  std::size_t in_order;
  std::size_t only;
};

struct StatisticsCase {
  const char* name;
  const Panel* panel;
  ConditionTexts texts;
  std::vector<Counts> counts;
  std::vector<std::size_t> histogram;
};

// Counted by hand. "has 1": 271 of 1000 members hold a 1, 729 do not; 100
// have hundreds 0, of which 19 hold a 1 and 81 do not.
const StatisticsCase kStatisticsCases[] = {
    {"no condition", &kLastThreePanel, {}, {}, {1000}},
    {"定胆码 1", &kLastThreePanel, {{"定胆码", "1"}}, {{"定胆码", 729, 729, 729}}, {271, 729}},
    // Kept: a 1 and hundreds not 0 (271 - 19 = 252). Only 定胆码: no 1 and
    // hundreds not 0 (729 - 81); only 杀百位: hundreds 0 with a 1 (19); both: 81.
    {"定胆码 1, 杀百位 0",
     &kLastThreePanel,
     {{"杀百位", "0"}, {"定胆码", "1"}},
     {{"定胆码", 729, 729, 648}, {"杀百位", 100, 19, 19}},
     {252, 667, 81}},
    // The group keeps exactly two 1s: 011, 101, 110 and 1x1, 11x, x11 for
    // the 8 other x (27); 26 of them have hundreds not 0, 011 fails 杀百位
    // alone. The group fails every member without a 1 too, so 定胆码 never
    // fails alone. Failing three: no 1 and hundreds 0 (81); two: no 1 and
    // hundreds not 0 (648), or hundreds 0 with one or three 1s (19 - 1 = 18).
    {"定胆码 1, 杀百位 0, 胆组① 1=2",
     &kLastThreePanel,
     {{"定胆码", "1"}, {"杀百位", "0"}, {"胆组①", "1=2"}},
     {{"定胆码", 729, 729, 0}, {"杀百位", 100, 19, 1}, {"胆组①", 973, 226, 226}},
     {26, 227, 666, 81}},
    // Last two: a 5 in 19 members; tens 5 in 10, all with a 5; 12 and 21
    // pass the group list. Nothing passes all three.
    {"保留胆码 5, 删除十位 5, 保留组选单式 12",
     &kLastTwoPanel,
     {{"保留胆码", "5"}, {"删除十位", "5"}, {"保留组选单式", "12"}},
     {{"保留胆码", 81, 81, 2}, {"删除十位", 10, 10, 0}, {"保留组选单式", 98, 9, 9}},
     {0, 11, 89, 0}},
};

TEST(ComputeStatisticsTest, CountsByHand) {
  for (const StatisticsCase& c : kStatisticsCases) {
    const std::vector<FilledCondition> conditions = FilledConditions(*c.panel, c.texts);
    const Statistics statistics =
        ComputeStatistics(BuildFailMasks(c.panel->width, conditions), conditions);
    ASSERT_EQ(statistics.conditions.size(), c.counts.size()) << c.name;
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      const ConditionCounts& got = statistics.conditions[i];
      EXPECT_EQ(got.key, c.counts[i].key) << c.name;
      EXPECT_EQ(got.alone, c.counts[i].alone) << c.name << ": 单独排除 of " << got.key;
      EXPECT_EQ(got.in_order, c.counts[i].in_order) << c.name << ": 顺序排除 of " << got.key;
      EXPECT_EQ(got.only, c.counts[i].only) << c.name << ": 唯一排除 of " << got.key;
    }
    EXPECT_EQ(statistics.histogram, c.histogram) << c.name;
  }
}

TEST(FailedKeysTest, TheConditionsAMemberFailsInRunOrder) {
  struct Case {
    int member;
    std::vector<std::string_view> keys;
  };
  const ConditionTexts texts{{"胆组①", "1=2"}, {"杀百位", "0"}, {"定胆码", "1"}};
  const Case kCases[] = {
      {110, {}},
      {11, {"杀百位"}},
      {123, {"胆组①"}},
      {0, {"定胆码", "杀百位", "胆组①"}},
      {999, {"定胆码", "胆组①"}},
  };
  const std::vector<FilledCondition> conditions = FilledConditions(kLastThreePanel, texts);
  const FailMasks masks = BuildFailMasks(3, conditions);
  for (const Case& c : kCases) {
    EXPECT_EQ(FailedKeys(masks, conditions, c.member), c.keys) << c.member;
  }
  EXPECT_THROW((void)FailedKeys(masks, conditions, 1000), std::out_of_range);
  EXPECT_THROW((void)FailedKeys(masks, conditions, -1), std::out_of_range);
}

TEST(FailedKeysTest, LastTwoMembers) {
  const ConditionTexts texts{{"保留胆码", "5"}, {"删除十位", "5"}, {"保留组选单式", "12"}};
  const std::vector<FilledCondition> conditions = FilledConditions(kLastTwoPanel, texts);
  const FailMasks masks = BuildFailMasks(2, conditions);
  EXPECT_EQ(FailedKeys(masks, conditions, 21), (std::vector<std::string_view>{"保留胆码"}));
  EXPECT_EQ(FailedKeys(masks, conditions, 55),
            (std::vector<std::string_view>{"删除十位", "保留组选单式"}));
  EXPECT_THROW((void)FailedKeys(masks, conditions, 100), std::out_of_range);
}

// Panels with many conditions, for the properties.
struct PanelCase {
  const char* name;
  const Panel* panel;
  ConditionTexts texts;
};

const PanelCase kFullPanels[] = {
    {"every last-three box",
     &kLastThreePanel,
     {{"定胆码", "0 1 2 3 4 5 6 7 8"},
      {"通杀码", "9"},
      {"定百位", "1234567 8"},
      {"杀百位", "8"},
      {"定十位", "1,2,3,4,5,6,7,0"},
      {"杀十位", "7"},
      {"定个位", "0-1-2-3-4-5-6"},
      {"杀个位", "6"},
      {"定合尾", "012345678"},
      {"杀合尾", "3"},
      {"定跨度", "1 2 3 4 5 6"},
      {"杀跨度", "6"},
      {"定两码合", "1 2 3 4 5 6 7 8"},
      {"杀两码合", "9"},
      {"定两码差", "0 1 2 3"},
      {"保留合差", "0 1 2 3 4 5 6"},
      {"杀两码差", "6"},
      {"删除合差", " "},
      {"胆组①", "123456=123"},
      {"胆组②", "0246=012"},
      {"胆组③", "135=0123"},
      {"胆组④", "05=012"},
      {"胆组⑤", "16=012"},
      {"胆组⑥", "27=012"},
      {"保留合跨组合", "01 02 03 04 05 11 12 13 14 15 21 22 23 24 25 31 32 33 34 35"},
      {"保留直选大底",
       "012 013 014 015 021 023 024 025 031 032 034 035 041 042 043\r\n"
       "102 103 104 105 120 123 124 125 130 132 134 135 140 142 143"},
      {"删除直选大底", "012\r\n123"},
      {"保留后三两码", "02,03,04,05,13,14,15,20,23,24,25"},
      {"删除后三两码", "00 11 22 33 44"}}},
    {"a bold group last", &kLastThreePanel, {{"定百位", "12"}, {"胆组⑥", "3=1"}}},
    {"boxes of separators", &kLastThreePanel, {{"通杀码", " "}, {"删除直选大底", "\r\n"}}},
    {"every last-two box",
     &kLastTwoPanel,
     {{"保留胆码", "0 1 2 3 4 5 6 7 8"},
      {"删除胆码", "9"},
      {"保留十位", "0123456"},
      {"删除十位", "7"},
      {"保留个位", "1 2 3 4 5 6 7 8"},
      {"删除个位", "0"},
      {"保留合尾", "0123456789"},
      {"删除合尾", "5"},
      {"保留跨度", "1 2 3 4 5 6 7"},
      {"删除跨度", "7"},
      {"保留直选单式", "01 02 03 04 05 06 12 13 14 15 16 21 23 24 25 26"},
      {"删除直选单式", "12\r\n21"},
      {"保留组选单式", "13,14,15,16,24,25,26,34,35,36"},
      {"删除组选单式", "16\t61"}}},
    {"two conditions that keep nothing together",
     &kLastTwoPanel,
     {{"保留十位", "1"}, {"删除十位", "1"}}},
};

// The plain run: each filled condition applied to what the ones before left.
std::vector<std::string> PlainRunMembers(const Panel& panel,
                                         const std::vector<FilledCondition>& conditions) {
  std::string list = MakeFullSet(panel.width);
  for (const FilledCondition& condition : conditions) list = condition.apply(list, condition.text);
  std::vector<std::string> members;
  ForEachPiece<Separators::kSpaces>(list, [&](std::string_view m) { members.emplace_back(m); });
  return members;
}

TEST(ComputeStatisticsTest, AgreesWithThePlainRun) {
  for (const PanelCase& c : kFullPanels) {
    const std::vector<FilledCondition> conditions = FilledConditions(*c.panel, c.texts);
    ASSERT_EQ(conditions.size(), c.texts.size()) << c.name;
    const FailMasks masks = BuildFailMasks(c.panel->width, conditions);
    const Statistics statistics = ComputeStatistics(masks, conditions);
    const std::vector<std::string> kept = PlainRunMembers(*c.panel, conditions);
    const std::size_t full = c.panel->width == 3 ? 1000 : 100;

    ASSERT_EQ(statistics.histogram.size(), conditions.size() + 1) << c.name;
    EXPECT_EQ(
        std::accumulate(statistics.histogram.begin(), statistics.histogram.end(), std::size_t{0}),
        full)
        << c.name;
    EXPECT_EQ(statistics.histogram[0], kept.size()) << c.name;
    std::size_t removed = 0;
    std::size_t failures = 0;
    std::size_t weighted = 0;
    for (const ConditionCounts& counts : statistics.conditions) {
      removed += counts.in_order;
      failures += counts.alone;
      EXPECT_LE(counts.only, counts.in_order) << c.name << ": " << counts.key;
      EXPECT_LE(counts.in_order, counts.alone) << c.name << ": " << counts.key;
    }
    EXPECT_EQ(removed, full - kept.size()) << c.name;
    // Every failure is counted once in 单独排除 and once in the histogram.
    for (std::size_t f = 0; f < statistics.histogram.size(); ++f) {
      weighted += f * statistics.histogram[f];
    }
    EXPECT_EQ(failures, weighted) << c.name;
    EXPECT_EQ(statistics.conditions.front().in_order, statistics.conditions.front().alone)
        << c.name << ": the first step sees the full set";

    // The members that fail nothing are the plain run's, and each one the run
    // drops fails something.
    std::vector<std::string> passing;
    for (std::size_t member = 0; member < full; ++member) {
      const std::vector<std::string_view> failed =
          FailedKeys(masks, conditions, static_cast<int>(member));
      if (failed.empty()) passing.push_back(PadZeros(std::to_string(member), c.panel->width));
    }
    EXPECT_EQ(passing, kept) << c.name;
  }
}

// Every step of the last-three panel that reads no draws filled, 45
// conditions: the last ones take the high bits of the mask and are counted
// and named like the first.
TEST(BuildFailMasksTest, HoldsEveryConditionOfAFullPanel) {
  ConditionTexts texts;
  for (const PipelineStep& step : kLastThreePanel.steps) texts[std::string(step.key)] = "";
  texts["定胆码"] = "9";
  texts["胆组①"] = "0123456789=123";
  texts["保留直选大底"] = "999 123";
  for (const ValueSetFamily& family : kLastThreePanel.value_sets) {
    texts[std::string(family.key)] = std::string(family.values.front());
  }
  std::vector<FilledCondition> conditions;
  for (const PipelineStep& step : kLastThreePanel.steps) {
    if (FindHistoryFamily(step.box) != nullptr) continue;
    conditions.push_back({step.key, texts[std::string(step.key)], step.apply});
  }
  ASSERT_EQ(conditions.size(), 45u);
  const FailMasks masks = BuildFailMasks(3, conditions);
  const std::vector<std::string_view> failed = FailedKeys(masks, conditions, 111);
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(failed.back(), "最小码");
  // 999 fails 最大码=0 (bit 42) but not 形态=豹子 (bit 30).
  const std::vector<std::string_view> of_999 = FailedKeys(masks, conditions, 999);
  EXPECT_NE(std::find(of_999.begin(), of_999.end(), "最大码"), of_999.end());
  EXPECT_EQ(std::find(of_999.begin(), of_999.end(), "形态"), of_999.end());  // 999 is 豹子
  const Statistics statistics = ComputeStatistics(masks, conditions);
  EXPECT_EQ(statistics.conditions.back().key, "最小码");
  EXPECT_EQ(statistics.conditions.back().alone, 1000u - 271u);  // 最小码=0: a digit is 0
}

TEST(BuildFailMasksTest, RefusesMoreConditionsThanAMaskHolds) {
  const FilledCondition bold{"定胆码", "1", FindStep(kLastThreePanel, "定胆码")->apply};
  const std::vector<FilledCondition> conditions(kMaxFailMaskConditions + 1, bold);
  EXPECT_THROW((void)BuildFailMasks(3, conditions), std::invalid_argument);
  const std::vector<std::vector<bool>> kept(kMaxFailMaskConditions + 1, std::vector<bool>(1000));
  EXPECT_THROW((void)FailMasksOfKept(3, kept), std::invalid_argument);
}

// A member fails a condition where the condition does not keep it: bit i is
// condition i's verdict, whichever way the verdicts came.
TEST(FailMasksOfKeptTest, TheBitsOfWhatEachConditionKeeps) {
  std::vector<std::vector<bool>> kept(2, std::vector<bool>(100, true));
  kept[0][5] = false;
  kept[1][5] = false;
  kept[1][99] = false;
  const FailMasks masks = FailMasksOfKept(2, kept);
  EXPECT_EQ(masks.width, 2);
  std::vector<FailMask> expected(100, 0);
  expected[5] = 0b11;
  expected[99] = 0b10;
  EXPECT_EQ(masks.masks, expected);
  EXPECT_EQ(FailMasksOfKept(3, {}).masks, std::vector<FailMask>(1000, 0));
}

}  // namespace
}  // namespace shrink
