// What-if counts on a panel small enough to count by hand, and the property
// that ties them to the run: a filled row's listed values add up to the
// result count.
#include "analysis/what_if_counts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "filters/panels.h"
#include "filters/value_sets/value_set_family.h"
#include "history/draw_history.h"
#include "numbers/number_list.h"
#include "tests/support/made_draws.h"

namespace shrink {
namespace {

std::vector<ValueSetCounts> CountsOf(const Panel& panel, const ConditionTexts& texts) {
  const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
  return WhatIfCounts(panel, BuildFailMasks(panel.width, filled), filled);
}

const ValueSetCounts& RowOf(const std::vector<ValueSetCounts>& rows, std::string_view key) {
  for (const ValueSetCounts& row : rows) {
    if (row.family->key == key) return row;
  }
  throw std::invalid_argument("no row " + std::string(key));
}

// 后二 with 保留十位=1 (10-19): each value's count is of those ten numbers.
TEST(WhatIfCountsTest, CountsTheMembersOfEachValueThatPassTheOtherConditions) {
  const std::vector<ValueSetCounts> rows = CountsOf(kLastTwoPanel, {{"保留十位", "1"}});
  ASSERT_EQ(rows.size(), kLastTwoPanel.value_sets.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].family, &kLastTwoPanel.value_sets[i]);
  }
  // 和值 1 … 10, one number each.
  std::vector<std::size_t> sums(19, 0);
  for (int sum = 1; sum <= 10; ++sum) sums[static_cast<std::size_t>(sum)] = 1;
  EXPECT_EQ(RowOf(rows, "和值").counts, sums);
  EXPECT_EQ(RowOf(rows, "形态").counts, (std::vector<std::size_t>{1, 9}));
  EXPECT_EQ(RowOf(rows, "奇偶定位").counts, (std::vector<std::size_t>{5, 5, 0, 0}));

  // A filled row is counted as if empty; the other rows follow it.
  const std::vector<ValueSetCounts> filled =
      CountsOf(kLastTwoPanel, {{"保留十位", "1"}, {"形态", "对子"}});
  EXPECT_EQ(RowOf(filled, "形态").counts, (std::vector<std::size_t>{1, 9}));
  EXPECT_EQ(RowOf(filled, "奇偶定位").counts, (std::vector<std::size_t>{1, 0, 0, 0}));
}

// 组六形态 counts no member with a repeated digit.
TEST(WhatIfCountsTest, MembersWithoutAValueAreInNoCount) {
  const std::vector<ValueSetCounts> rows = CountsOf(kLastThreePanel, {});
  const std::vector<std::size_t>& six = RowOf(rows, "组六形态").counts;
  EXPECT_EQ(std::accumulate(six.begin(), six.end(), std::size_t{0}), 720u);
  EXPECT_EQ(six[0], 60u);
  const std::vector<std::size_t>& patterns = RowOf(rows, "形态").counts;
  EXPECT_EQ(patterns, (std::vector<std::size_t>{10, 270, 720}));
}

// With a row filled, the counts of the values it lists add up to the
// panel's result count, on texts that mix the form's boxes and value sets.
TEST(WhatIfCountsTest, AFilledRowsListedCountsAddUpToTheResult) {
  const ConditionTexts kTexts[] = {
      {{"和值", "10-15 18"}},
      {{"定胆码", "1"}, {"和值", "10-15 18"}, {"形态", "组六 组三"}, {"升降形态", "凸起形"}},
      {{"胆组①", "123=1"}, {"组六形态", "半顺"}, {"012路", "012 000"}, {"最小码", "0-2"}},
      {{"保留直选大底", "123 321 555 019"}, {"奇偶比", "2:1"}, {"大小定位", "小小小"}},
  };
  for (const ConditionTexts& texts : kTexts) {
    const std::vector<FilledCondition> filled = FilledConditions(kLastThreePanel, texts);
    const FailMasks masks = BuildFailMasks(3, filled);
    const std::size_t result =
        CountPieces(TolerantRun(masks, filled, {}));  // no tick: the plain run
    for (const ValueSetCounts& row : WhatIfCounts(kLastThreePanel, masks, filled)) {
      const auto text = texts.find(row.family->key);
      if (text == texts.end()) continue;
      const std::vector<bool> listed = ListedValues(*row.family, text->second);
      std::size_t sum = 0;
      for (std::size_t v = 0; v < listed.size(); ++v) sum += listed[v] ? row.counts[v] : 0;
      EXPECT_EQ(sum, result) << row.family->key << " of " << texts.begin()->second;
    }
  }
}

// With draws, the history conditions follow the value sets, counted after
// that history and adding up to the result like any row; without, none.
TEST(WhatIfCountsTest, HistoryConditionsAreCountedAfterTheirHistory) {
  const std::vector<Draw> draws = test_support::MadeDraws({"777", "123"});
  const DrawHistory history = HistoryOf(draws, 3);
  const ConditionTexts texts = {{"和值", "6"}, {"重号", "1-3"}, {"百位遗漏", "0 30+"}};
  const std::vector<FilledCondition> filled = FilledConditions(kLastThreePanel, texts, &history);
  const FailMasks masks = BuildFailMasks(3, filled);
  const std::vector<ValueSetCounts> rows = WhatIfCounts(kLastThreePanel, masks, filled, &history);
  ASSERT_EQ(rows.size(), kLastThreePanel.value_sets.size() + kLastThreePanel.history_sets.size());
  EXPECT_EQ(rows.back().family, &kLastThreePanel.history_sets.back().set);
  const std::size_t result = CountPieces(TolerantRun(masks, filled, {}));
  for (const std::string_view key : {"重号", "百位遗漏"}) {
    const ValueSetCounts& row = RowOf(rows, key);
    const std::vector<bool> listed = ListedValues(*row.family, texts.at(std::string(key)));
    std::size_t sum = 0;
    for (std::size_t v = 0; v < listed.size(); ++v) sum += listed[v] ? row.counts[v] : 0;
    EXPECT_EQ(sum, result) << key;
  }
  // 和值 6 with 百位 1, the only 百位 of omission 0 (none reaches 30+ in two
  // draws): 105 114 141 150 repeat one digit of 123, 123 and 132 three.
  EXPECT_EQ(RowOf(rows, "重号").counts, (std::vector<std::size_t>{0, 4, 0, 2}));
  EXPECT_EQ(CountsOf(kLastThreePanel, {{"和值", "1"}}).size(), kLastThreePanel.value_sets.size());
  EXPECT_THROW((void)CountsOf(kLastThreePanel, {{"重号", "1"}}), HistoryNeeded);
}

}  // namespace
}  // namespace shrink
