// The histogram beside the tolerant run: over the ticked conditions its
// marked bars add up to the run, with nothing ticked it is the statistics'.
#include "analysis/tolerance_histogram.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "numbers/count_label.h"

namespace shrink {
namespace {

// 定胆码 1, 杀百位 0 and a group of exactly two 1s.
const ConditionTexts kThreeTexts{{"定胆码", "1"}, {"杀百位", "0"}, {"胆组①", "1=2"}};
// 保留胆码 5, 删除十位 5, 保留组选单式 12.
const ConditionTexts kTwoTexts{{"保留胆码", "5"}, {"删除十位", "5"}, {"保留组选单式", "12"}};

struct Case {
  const char* name;
  const Panel* panel;
  const ConditionTexts* texts;
  ToleranceSettings settings;
  std::vector<std::size_t> histogram;
};

const Case kCases[] = {
    // Of the 900 members with hundreds not 0: 26 with two 1s, 226 with one
    // or three, 648 without a 1 (failing both).
    {"定胆码 and the group ticked, 0 to 1",
     &kLastThreePanel,
     &kThreeTexts,
     {{"定胆码", "胆组①"}, 0, 1},
     {26, 226, 648}},
    {"the group ticked alone", &kLastThreePanel, &kThreeTexts, {{"胆组①"}, 1, 1}, {26, 226}},
    {"all three ticked",
     &kLastThreePanel,
     &kThreeTexts,
     {{"杀百位", "定胆码", "胆组①"}, 1, 2},
     {26, 227, 666, 81}},
    {"nothing passes the unticked", &kLastTwoPanel, &kTwoTexts, {{"保留胆码"}, 0, 1}, {0, 2}},
};

TEST(ToleranceHistogramTest, MarkedBarsAddUpToTheTolerantRun) {
  for (const Case& c : kCases) {
    const std::vector<FilledCondition> conditions = FilledConditions(*c.panel, *c.texts);
    const FailMasks masks = BuildFailMasks(c.panel->width, conditions);
    const std::vector<std::size_t> histogram = ToleranceHistogram(masks, conditions, c.settings);
    EXPECT_EQ(histogram, c.histogram) << c.name;
    ASSERT_EQ(histogram.size(), c.settings.ticked.size() + 1) << c.name;
    const std::size_t marked = std::accumulate(
        histogram.begin() + c.settings.min, histogram.begin() + c.settings.max + 1, std::size_t{0});
    EXPECT_EQ(CountLabel(TolerantRun(masks, conditions, c.settings)),
              "计" + std::to_string(marked) + "注")
        << c.name;
  }
}

TEST(ToleranceHistogramTest, NothingTickedCountsEveryFilledCondition) {
  for (const ConditionTexts* texts : {&kThreeTexts, &kTwoTexts}) {
    const Panel& panel = texts == &kThreeTexts ? kLastThreePanel : kLastTwoPanel;
    const std::vector<FilledCondition> conditions = FilledConditions(panel, *texts);
    const FailMasks masks = BuildFailMasks(panel.width, conditions);
    EXPECT_EQ(ToleranceHistogram(masks, conditions, {}),
              ComputeStatistics(masks, conditions).histogram)
        << panel.name;
  }
}

TEST(ToleranceHistogramTest, RefusesWhatTheRunRefuses) {
  const std::vector<FilledCondition> conditions = FilledConditions(kLastThreePanel, kThreeTexts);
  const FailMasks masks = BuildFailMasks(3, conditions);
  EXPECT_THROW((void)ToleranceHistogram(masks, conditions, {{"定十位"}, 0, 1}),
               std::invalid_argument);
}

}  // namespace
}  // namespace shrink
