/*
 * Replays a panel's conditions over the newest draws of a file. Conditions that read no history
 * are applied once to the full set, while each history condition is tested again for every draw
 * against the draws before it. The fixed fail masks, the history bits of each draw and the
 * tolerance settings decide which members are kept, and each draw's kept count and hit feed a
 * BacktestReport. The report's figures set the result beside random sets of the same sizes through
 * WilsonInterval and MissStreakChance, and ChanceVerdict turns that comparison into words.
 */
#include "analysis/backtest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "analysis/condition_analysis.h"
#include "analysis/members_kept.h"
#include "history/draw_history.h"
#include "numbers/number_list.h"

namespace shrink {
namespace {

// The normal quantile of 97.5%: a two-sided 95% interval.
constexpr double kZ = 1.959964;

// A history condition's test of each member is read from its listed values
// and the member's value after each draw's history.
struct HistoryTest {
  // The family whose value_after gives a member's value against a draw's history; a negative value
  // counts as a failure.
  const HistoryFamily* family;
  // Indexed by the value value_after returns: true when the condition's box text lists it.
  std::vector<bool> listed;
  // The condition's own bit, at its position among the filled conditions, so it lines up with the
  // bits of the fixed masks.
  FailMask bit;
};

}  // namespace

// The last three get 1040 元; any other width gets 100 元.
double DefaultPrize(const Panel& panel) { return panel.width == 3 ? 1040 : 100; }

std::string PrizeRefusal(double prize) {
  if (prize >= 0 && prize <= kHighestPrize) return {};  // NaN is neither
  // The cast prints the bound as a whole number of 元.
  return "奖金应为 0 至 " + std::to_string(static_cast<std::int64_t>(kHighestPrize)) + " 元";
}

// Worked example: 31 hits in 100 tries give p 0.31, a centre of about 0.317 and a half-width of
// about 0.089, so roughly 22.8% to 40.6%. With no tries the rate is wholly unknown, hence the full
// range.
Interval WilsonInterval(std::size_t hits, std::size_t tries) {
  if (tries == 0) return {0, 1};
  const double n = static_cast<double>(tries);
  const double p = static_cast<double>(hits) / n;
  const double z2 = kZ * kZ;
  const double denominator = 1 + z2 / n;
  const double centre = (p + z2 / (2 * n)) / denominator;
  const double half = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double MissStreakChance(std::span<const double> hit_chances, std::size_t streak) {
  // A run of zero misses is always there, so its chance is 1; Backtest asks for 0 when every
  // tested draw hit.
  if (streak == 0) return 1;
  // running[r]: the chance of ending the draws so far on r misses in a row,
  // never yet `streak`; what reaches `streak` is added up apart, so a small
  // chance keeps its precision.
  std::vector<double> running(streak, 0.0);
  running[0] = 1;
  double reached = 0;
  for (const double hit : hit_chances) {
    std::vector<double> next(streak, 0.0);
    for (std::size_t run = 0; run < streak; ++run) {
      next[0] += running[run] * hit;
      // A run that reaches `streak` is counted once in `reached` and leaves the chain. Example:
      // two draws at hit chance 0.5 with streak 2 leave running at {0.5, 0.5} after the first, and
      // the second adds 0.25 to reached, the chance that both missed.
      if (run + 1 == streak) {
        reached += running[run] * (1 - hit);
      } else {
        next[run + 1] += running[run] * (1 - hit);
      }
    }
    running = std::move(next);
  }
  return std::min(1.0, reached);
}

double StayAwayChance(std::size_t draws) {
  // Ten draws give 0.9 to the tenth, about 0.349.
  return std::pow(1 - kPlaceDigitChance, static_cast<double>(draws));
}

BacktestReport Backtest(const Panel& panel, const ConditionTexts& texts,
                        std::span<const Draw> draws, const BacktestSettings& settings) {
  if (draws.size() < 2) {
    throw std::invalid_argument("开奖数据只有 " + std::to_string(draws.size()) +
                                " 期：验证至少要两期，第一期之前没有可读的历史");
  }
  if (settings.last == 0) throw std::invalid_argument("验证期数至少为 1");
  if (std::string refusal = PrizeRefusal(settings.prize); !refusal.empty()) {
    throw std::invalid_argument(std::move(refusal));
  }
  const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
  FailMask ticked = 0;
  if (settings.tolerance) {
    if (const std::string error = ToleranceError(filled, *settings.tolerance); !error.empty()) {
      throw std::invalid_argument(error);
    }
    ticked = TickedMask(filled, settings.tolerance->ticked);
  }
  // The conditions that read no history are the same for every draw and are
  // worked out once; a history condition is told by its family, wherever it
  // stands among the steps, and passes every member until its draw's test.
  const auto members = static_cast<std::size_t>(FullSetSize(panel.width));
  std::vector<std::vector<bool>> kept;
  std::vector<HistoryTest> history_tests;
  for (std::size_t i = 0; i < filled.size(); ++i) {
    if (filled[i].history == nullptr) {
      kept.push_back(MembersKept(filled[i].apply, filled[i].text, panel.width));
      continue;
    }
    // The all-true entry keeps this condition's bit clear in the fixed masks, so only the per-draw
    // test below can set it.
    kept.emplace_back(members, true);
    history_tests.push_back({filled[i].history,
                             ListedValues(filled[i].history->set, filled[i].text),
                             FailMask{1} << i});
  }
  const FailMasks fixed_masks = FailMasksOfKept(panel.width, kept);
  const ToleranceSettings plain;
  const ToleranceSettings& tolerance = settings.tolerance ? *settings.tolerance : plain;

  // Here tested is at least 1, because last is at least 1 and the file has two or more draws. It
  // is also at most all draws but the first, so every t below has an earlier draw as history.
  const std::size_t tested = std::min(settings.last, LargestBacktestLast(draws.size()));
  const double full_set = FullSetSize(panel.width);
  BacktestReport report;
  report.prize = settings.prize;
  std::vector<double> hit_chances;
  HistoryWalk walk(draws, panel.width);
  for (std::size_t t = draws.size() - tested; t < draws.size(); ++t) {
    const DrawHistory& history = walk.Before(t);
    const int drawn = DrawMember(draws[t], panel.width);
    std::size_t count = 0;
    bool hit = false;
    for (std::size_t member = 0; member < fixed_masks.masks.size(); ++member) {
      FailMask mask = fixed_masks.masks[member];
      // A member already failing an unticked condition cannot pass KeptByTolerance whatever its
      // history bits, so it is skipped before the history tests. With no tolerance, ticked is 0,
      // so any fixed failure skips the member.
      if (mask & ~ticked) continue;
      for (const HistoryTest& test : history_tests) {
        const int value = test.family->value_after(static_cast<int>(member), history);
        if (value < 0 || !test.listed[static_cast<std::size_t>(value)]) mask |= test.bit;
      }
      if (!KeptByTolerance(mask, ticked, tolerance)) continue;
      ++count;
      hit = hit || static_cast<int>(member) == drawn;
    }
    report.draws.push_back(
        {draws[t].issue, PadZeros(std::to_string(drawn), panel.width), count, hit});
    // count over the full set's size is the chance that a random set of count members holds the
    // drawn number: 155 of 1000 gives 0.155.
    hit_chances.push_back(static_cast<double>(count) / full_set);
    report.total_count += count;
    if (hit) {
      ++report.hits;
      report.current_miss_streak = 0;
    } else {
      report.longest_miss_streak =
          std::max(report.longest_miss_streak, ++report.current_miss_streak);
    }
  }
  const double n = static_cast<double>(tested);
  report.hit_rate = static_cast<double>(report.hits) / n;
  const Interval interval = WilsonInterval(report.hits, tested);
  report.hit_rate_low = interval.low;
  report.hit_rate_high = interval.high;
  // The sum of those per-draw chances, which is the hits that random sets of the same sizes
  // average.
  report.expected_hits = static_cast<double>(report.total_count) / full_set;
  report.mean_count = static_cast<double>(report.total_count) / n;
  report.cost = kPricePerNumber * static_cast<double>(report.total_count);
  report.winnings = static_cast<double>(report.hits) * settings.prize;
  // return_ratio stays empty when nothing was bought, so there is no division by zero.
  if (report.cost > 0) report.return_ratio = report.winnings / report.cost;
  report.p_longest_miss_streak = MissStreakChance(hit_chances, report.longest_miss_streak);
  return report;
}

std::string ChanceVerdict(const BacktestReport& report) {
  // The expected hits per tested draw, set against the hit rate's interval: below the low end the
  // scheme beat chance, and above the high end it fell short of it.
  const double expected_rate = report.expected_hits / static_cast<double>(report.draws.size());
  if (expected_rate < report.hit_rate_low) return "高于随机：同样注数的随机号码很难命中这么多期";
  if (expected_rate > report.hit_rate_high) return "低于随机：同样注数的随机号码通常命中更多期";
  return "与随机相当：命中期数在同样注数的随机号码的波动范围之内";
}

}  // namespace shrink
