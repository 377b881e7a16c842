/*
 * Tests Backtest on made-up draws. Each tested draw is filtered only with the draws before it, and
 * the report's figures follow from counts, hits and the prize. The tests also cover the limits on
 * how many draws are tested and what prize is taken, and the text every front end shows. They
 * check the Wilson interval and the miss streak chance against known values or full enumeration.
 * Last builds the settings each run takes, and the final test checks every reported draw against a
 * separate run of its own.
 */
#include "analysis/backtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "analysis/backtest_figures.h"
#include "analysis/condition_analysis.h"
#include "filters/history_sets/history_steps.h"
#include "history/draw_history.h"
#include "tests/support/made_draws.h"
#include "tests/support/map_boxes.h"

namespace shrink {
namespace {

using test_support::MadeDraws;

// Sets only the three fields the tests vary; every other setting keeps BacktestSettings' default.
BacktestSettings Last(std::size_t last, double prize = 1040,
                      std::optional<ToleranceSettings> tolerance = std::nullopt) {
  BacktestSettings settings;
  settings.last = last;
  settings.prize = prize;
  settings.tolerance = std::move(tolerance);
  return settings;
}

TEST(BacktestTest, NothingLooksAhead) {
  // 定位重号 3 keeps the last draw alone: a draw is hit only when it repeats
  // the one before it. A test that read the draw itself would hit every one.
  const std::vector<Draw> draws = MadeDraws({"100", "200", "200", "300", "300", "300"});
  // Last(5) of six draws tests draws two to six. Each is hit when it repeats the draw before: 200
  // after 100 misses, 200 after 200 hits, 300 after 200 misses, then two hits, giving 01011. The
  // kept set is always the one earlier number, so count is 1.
  const BacktestReport report = Backtest(kLastThreePanel, {{"定位重号", "3"}}, draws, Last(5));
  std::string hits;
  for (const TestedDraw& draw : report.draws) hits += draw.hit ? '1' : '0';
  EXPECT_EQ(hits, "01011");
  EXPECT_EQ(report.draws.front().issue, "1002");
  EXPECT_EQ(report.draws.front().number, "200");
  EXPECT_EQ(report.draws.front().count, 1u);
}

TEST(BacktestTest, FiguresOfAPlainRunByHand) {
  // 和值 0-9 keeps 220 numbers every draw; four draws tested, 2 hit.
  const std::vector<Draw> draws = MadeDraws({"000", "123", "999", "045", "888"});
  // Digit triples summing to at most 9 number 220. The four tested draws 123 (sum 6), 999, 045
  // (sum 9) and 888 hit, miss, hit, miss. That gives 880 numbers in all, expected hits 4 × 220 /
  // 1000 = 0.88, cost 1760 at 2 a number and winnings 2 × 1040.
  const BacktestReport report = Backtest(kLastThreePanel, {{"和值", "0-9"}}, draws, Last(100));
  ASSERT_EQ(report.draws.size(), 4u);
  EXPECT_EQ(report.hits, 2u);
  EXPECT_DOUBLE_EQ(report.hit_rate, 0.5);
  EXPECT_EQ(report.total_count, 880u);
  EXPECT_DOUBLE_EQ(report.mean_count, 220);
  EXPECT_DOUBLE_EQ(report.expected_hits, 0.88);
  EXPECT_DOUBLE_EQ(report.cost, 1760);
  EXPECT_DOUBLE_EQ(report.winnings, 2080);
  ASSERT_TRUE(report.return_ratio.has_value());
  EXPECT_DOUBLE_EQ(*report.return_ratio, 2080.0 / 1760.0);
  EXPECT_EQ(report.longest_miss_streak, 1u);
  EXPECT_EQ(report.current_miss_streak, 1u);
  // Misses 999 and 888 apart: some miss among four draws at 78% each.
  EXPECT_NEAR(report.p_longest_miss_streak, 1 - std::pow(0.22, 4), 1e-12);
  // A rate of 0.22 lies well inside the interval of 2 hits in 4.
  EXPECT_THAT(ChanceVerdict(report), testing::StartsWith("与随机相当"));
}

TEST(BacktestTest, NothingBoughtHasNoReturnRatio) {
  const std::vector<Draw> draws = MadeDraws({"000", "123", "999"});
  // On the last-two panel only 00 sums to 0, and it is a pair, so nothing is kept. With nothing
  // bought there is no return ratio, and both tested draws miss.
  const BacktestReport report =
      Backtest(kLastTwoPanel, {{"和值", "0"}, {"形态", "非对子"}}, draws, Last(2, 100));
  EXPECT_EQ(report.total_count, 0u);
  EXPECT_FALSE(report.return_ratio.has_value());
  EXPECT_EQ(report.longest_miss_streak, 2u);
  EXPECT_DOUBLE_EQ(report.p_longest_miss_streak, 1);
}

TEST(BacktestTest, TestsAtMostAllButTheFirstDraw) {
  const std::vector<Draw> draws = MadeDraws({"000", "123", "999"});
  // The first draw has no draw before it, so three draws give at most two tested ones; Last(1)
  // tests only the newest, issue 1003. A single draw, or Last(0), is refused with
  // invalid_argument.
  EXPECT_EQ(Backtest(kLastThreePanel, {}, draws, Last(100)).draws.size(), 2u);
  EXPECT_EQ(Backtest(kLastThreePanel, {}, draws, Last(1)).draws.front().issue, "1003");
  EXPECT_THROW((void)Backtest(kLastThreePanel, {}, MadeDraws({"000"}), {}), std::invalid_argument);
  EXPECT_THROW((void)Backtest(kLastThreePanel, {}, draws, Last(0)), std::invalid_argument);
}

// The front ends cap their 验证期数 with the engine's largest and say when a
// wish was cut to it.
TEST(BacktestTest, TheLargestLastAndTheNoteWhenAWishIsCut) {
  struct Case {
    const char* name;
    std::size_t draws;
    std::size_t wanted;
    std::size_t largest;
    const char* note;
  };
  // The largest is one less than the draw count, and 0 when there are none. The note stays empty
  // unless the wish passes the largest; the default asks for 100, so a 31-draw file cuts it to 30.
  constexpr Case kCases[] = {
      {"no draws", 0, 100, 0, ""},
      {"one draw tests nothing", 1, 100, 0, ""},
      {"the default fits", 7313, kDefaultBacktestLast, 7312, ""},
      {"exactly the largest", 7313, 7312, 7312, ""},
      {"past the largest", 7313, 100000, 7312,
       "验证期数 100000 超过最多的 7312 期，按 7312 期验证"},
      {"the default past a short file", 31, kDefaultBacktestLast, 30,
       "验证期数 100 超过最多的 30 期，按 30 期验证"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LargestBacktestLast(c.draws), c.largest) << c.name;
    EXPECT_EQ(BacktestLastCutNote(c.wanted, c.draws), c.note) << c.name;
  }
}

// Every money figure is a plain number: a prize below 0, past the highest,
// endless or not a number is refused, by the run as by the rule itself.
TEST(BacktestTest, APrizeIsFromZeroToTheHighest) {
  const std::vector<Draw> draws = MadeDraws({"000", "123"});
  // Both ends are taken: 0 and kHighestPrize itself are accepted.
  for (const double prize : {0.0, 0.5, 1040.0, kHighestPrize}) {
    EXPECT_EQ(PrizeRefusal(prize), "") << prize;
    EXPECT_NO_THROW((void)Backtest(kLastThreePanel, {}, draws, Last(1, prize))) << prize;
  }
  // Just below zero, just past the highest, NaN and infinity all get the same refusal text, and
  // Backtest throws for each.
  for (const double prize : {-1.0, -0.0001, kHighestPrize + 1, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(PrizeRefusal(prize), "奖金应为 0 至 100000000 元") << prize;
    EXPECT_THROW((void)Backtest(kLastThreePanel, {}, draws, Last(1, prize)), std::invalid_argument)
        << prize;
  }
}

TEST(BacktestTest, TheTableOfTestedDrawsAsEveryFrontEndShowsIt) {
  const std::vector<Draw> draws = MadeDraws({"100", "200", "200"});
  const BacktestReport report = Backtest(kLastThreePanel, {{"定位重号", "3"}}, draws, Last(2));
  // A tab-separated header, then one row per tested draw from oldest to newest, with 错 for a miss
  // and 中 for a hit; with no draws only the header remains.
  EXPECT_EQ(TestedDrawsText(report.draws),
            "期号\t开奖号\t注数\t中/错\n1002\t200\t1\t错\n1003\t200\t1\t中\n");
  EXPECT_EQ(TestedDrawsText({}), "期号\t开奖号\t注数\t中/错\n");
  EXPECT_EQ(TestedDrawTip(report.draws.back()), "1003 期 · 开奖号 200 · 1 注 · 中");
  EXPECT_EQ(MeanCountLabel(report.mean_count), "平均 1.0 注");
  std::vector<std::string_view> names;
  // The figures come in the same order and under the same names as BacktestFigureNames lists.
  for (const BacktestFigure& figure : BacktestFigures(report)) names.push_back(figure.name);
  EXPECT_EQ(names, BacktestFigureNames());
}

TEST(BacktestTest, WilsonIntervalKnownValues) {
  // With no hits the low end is exactly 0, and with every draw hit the high end reaches 1.
  const Interval some = WilsonInterval(31, 100);
  EXPECT_NEAR(some.low, 0.2277970, 1e-6);
  EXPECT_NEAR(some.high, 0.4062606, 1e-6);
  const Interval none = WilsonInterval(0, 10);
  EXPECT_EQ(none.low, 0);
  EXPECT_NEAR(none.high, 0.2775328, 1e-6);
  EXPECT_NEAR(WilsonInterval(10, 10).high, 1, 1e-12);
}

// The chance of a run of at least `streak` misses, over every outcome.
double MissStreakByEnumeration(const std::vector<double>& hit, std::size_t streak) {
  // Bit t of outcome says whether draw t hit. Each outcome's chance is the product of its hit or
  // miss chances, and outcomes whose longest miss run reaches streak are summed. With up to 12
  // draws that is at most 4096 outcomes, and a streak of 0 sums to 1.
  double total = 0;
  for (unsigned outcome = 0; outcome < (1u << hit.size()); ++outcome) {
    double chance = 1;
    std::size_t run = 0, longest = 0;
    for (std::size_t t = 0; t < hit.size(); ++t) {
      const bool is_hit = (outcome >> t) & 1;
      chance *= is_hit ? hit[t] : 1 - hit[t];
      run = is_hit ? 0 : run + 1;
      longest = std::max(longest, run);
    }
    if (longest >= streak) total += chance;
  }
  return total;
}

TEST(BacktestTest, MissStreakChanceIsExact) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> chance(0, 1);
  // Forty trials of 1 to 12 draws. Every fifth trial has hit chances all 0, so every draw misses.
  // Streaks run one past the draw count, where the chance must be 0.
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<double> hit(1 + random() % 12);
    for (double& p : hit) p = trial % 5 == 0 ? 0.0 : chance(random);
    for (std::size_t streak = 0; streak <= hit.size() + 1; ++streak) {
      EXPECT_NEAR(MissStreakChance(hit, streak), MissStreakByEnumeration(hit, streak), 1e-12)
          << "trial " << trial << " streak " << streak;
    }
  }
}

// The history conditions are told apart by what they are, not by coming
// last: a panel whose steps put them first tests the same.
TEST(BacktestTest, HistoryConditionsMayStandAnywhereInTheSteps) {
  std::vector<PipelineStep> steps(kLastThreePanel.steps.begin(), kLastThreePanel.steps.end());
  // Moves the history steps to the front; stable_partition keeps the relative order within both
  // groups.
  std::stable_partition(steps.begin(), steps.end(), [](const PipelineStep& step) {
    return FindHistoryFamily(step.box) != nullptr;
  });
  Panel history_first = kLastThreePanel;
  history_first.steps = steps;
  const std::vector<Draw> draws =
      MadeDraws({"123", "456", "126", "789", "129", "333", "103", "456", "121"});
  const ConditionTexts texts = {{"重号", "1"}, {"和值", "5-20"}, {"定胆码", "1"}, {"邻号", "0 1"}};
  // Run once plain and once with tolerance, since the tolerant run goes through fail masks rather
  // than the boxes.
  for (const std::optional<ToleranceSettings>& tolerance :
       {std::optional<ToleranceSettings>(),
        std::optional<ToleranceSettings>(ToleranceSettings{{"和值", "重号"}, 1, 1})}) {
    const BacktestReport in_order = Backtest(kLastThreePanel, texts, draws, Last(8, 1, tolerance));
    const BacktestReport first = Backtest(history_first, texts, draws, Last(8, 1, tolerance));
    ASSERT_EQ(first.draws.size(), in_order.draws.size());
    for (std::size_t i = 0; i < first.draws.size(); ++i) {
      EXPECT_EQ(first.draws[i].count, in_order.draws[i].count)
          << first.draws[i].issue << (tolerance ? ", tolerant" : "");
      EXPECT_EQ(first.draws[i].hit, in_order.draws[i].hit) << first.draws[i].issue;
    }
  }
}

// Random conditions over random draws, each draw checked against a run of
// its own with the history bound: the plain run through the boxes, the
// tolerant one through the fail masks.
TEST(BacktestTest, EachDrawAsItsOwnRunWouldKeep) {
  std::mt19937 random(2024);
  const std::vector<std::pair<std::string, std::vector<std::string>>> choices = {
      {"重号", {"0", "1", "0 1", "1-2", "2 3"}},
      {"定位重号", {"0", "0 1", "1 2"}},
      {"邻号", {"0 1", "1-3", "2"}},
      {"百位遗漏", {"0-5", "3-9 30+", "0-2 10-29"}},
      {"十位遗漏", {"1-8", "0 2 4 6 8"}},
      {"个位遗漏", {"0-3 30+", "4-20"}},
      {"和值", {"5-20", "10-15"}},
      {"定胆码", {"12", "5"}},
  };
  for (int trial = 0; trial < 12; ++trial) {
    std::vector<std::string> numbers;
    for (int i = 0; i < 60; ++i) {
      // Five-digit numbers from 10000 to 99999; each panel reads only its last width digits.
      numbers.push_back(std::to_string(10000 + random() % 90000));
    }
    const std::vector<Draw> draws = MadeDraws(numbers);
    // Every third trial uses the last-two panel, the rest the last-three one.
    const Panel& panel = trial % 3 == 2 ? kLastTwoPanel : kLastThreePanel;
    ConditionTexts texts;
    for (const auto& [key, values] : choices) {
      // Each condition is chosen half the time and skipped when the panel has no such step.
      if (random() % 2 == 0 || FindStep(panel, key) == nullptr) continue;
      texts[key] = values[random() % values.size()];
    }
    std::optional<ToleranceSettings> tolerance;
    if (trial % 2 == 1 && !texts.empty()) {
      // Odd trials tick the condition whose key sorts last in texts.
      tolerance = ToleranceSettings{{texts.rbegin()->first}, 0, 1};
    }
    const BacktestReport report = Backtest(panel, texts, draws, Last(40, 1, tolerance));
    ASSERT_EQ(report.draws.size(), 40u);
    for (std::size_t i = 0; i < report.draws.size(); ++i) {
      // The report tests the last 40 of 60 draws, so t runs from 20 to 59, and the history holds
      // only draws 0 to t − 1.
      const std::size_t t = draws.size() - 40 + i;
      const DrawHistory history = HistoryOf(std::span<const Draw>(draws).first(t), panel.width);
      std::string kept;
      if (tolerance) {
        const auto filled = FilledConditions(panel, texts, &history);
        kept = TolerantRun(BuildFailMasks(panel.width, filled), filled, *tolerance);
      } else {
        test_support::MapBoxes boxes;
        for (const PipelineStep& step : panel.steps) {
          if (const auto text = texts.find(step.key); text != texts.end()) {
            boxes.texts[step.box] = text->second;
          }
        }
        // RunPanel leaves the kept numbers in the panel's result box.
        RunPanel(panel, boxes, &history);
        kept = boxes.texts[panel.output.result_box];
      }
      // The last width digits, e.g. "12345" with width 3 gives "345".
      const std::string drawn = draws[t].digits.substr(5 - static_cast<std::size_t>(panel.width));
      std::size_t count = 0;
      bool hit = false;
      // Members of the kept text are width characters each with one separator between them, so
      // they start every width + 1 characters: "012 345" holds two, at 0 and 4.
      for (std::size_t at = 0; at < kept.size(); at += static_cast<std::size_t>(panel.width) + 1) {
        ++count;
        hit = hit || kept.compare(at, static_cast<std::size_t>(panel.width), drawn) == 0;
      }
      EXPECT_EQ(report.draws[i].count, count) << "trial " << trial << " draw " << t;
      EXPECT_EQ(report.draws[i].hit, hit) << "trial " << trial << " draw " << t;
      EXPECT_EQ(report.draws[i].number, drawn);
    }
  }
}

}  // namespace
}  // namespace shrink
