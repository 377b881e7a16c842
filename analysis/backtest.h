// The backtest (历史验证) of a panel's conditions over past draws: for each
// tested draw, the set the conditions keep with every earlier draw as their
// history, and whether it held the draw's number; then the figures a player
// judges a scheme by, each beside what random sets of the same sizes give.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/tolerant_run.h"
#include "filters/panels.h"
#include "history/draw_file.h"

namespace shrink {

// How many of the last draws are tested unless the user says otherwise.
inline constexpr std::size_t kDefaultBacktestLast = 100;

// The most draws a file of `draws` draws can test: every draw but the first,
// which only serves as history. 0 with fewer than two draws.
[[nodiscard]] constexpr std::size_t LargestBacktestLast(std::size_t draws) {
  return draws < 2 ? 0 : draws - 1;
}

struct BacktestSettings {
  std::size_t last = kDefaultBacktestLast;  // how many of the file's last draws are tested
  // The tolerant run's settings; none for the plain run.
  std::optional<ToleranceSettings> tolerance;
  double prize = 0;  // 元 a hit wins
};

struct TestedDraw {
  std::string issue;   // 期号 as the file writes it
  std::string number;  // the draw as the panel's member (开奖号)
  std::size_t count;   // 注数: how many numbers the conditions kept
  bool hit;            // 中: the number was among them
};

struct BacktestReport {
  std::vector<TestedDraw> draws;  // oldest first
  std::size_t hits = 0;
  double hit_rate = 0;
  // The Wilson 95% interval of the hit rate.
  double hit_rate_low = 0;
  double hit_rate_high = 0;
  // Σ 注数 / the full set's size: the hits random sets of the same sizes average.
  double expected_hits = 0;
  double mean_count = 0;
  std::size_t total_count = 0;
  double cost = 0;  // 2 元 a number
  double prize = 0;
  double winnings = 0;
  std::optional<double> return_ratio;  // none when nothing was bought
  std::size_t longest_miss_streak = 0;
  std::size_t current_miss_streak = 0;
  // The probability that random sets of the same sizes miss as many draws
  // in a row or more somewhere in the test.
  double p_longest_miss_streak = 1;
};

// The price of one number, in 元.
inline constexpr double kPricePerNumber = 2;

// What a hit wins when the user names no prize: 1040 元 for the last three
// (直选), 100 元 for the last two.
[[nodiscard]] double DefaultPrize(const Panel& panel);

// The highest prize a hit may win, in 元: beyond any lottery's, and low
// enough that every money figure prints as a plain number.
inline constexpr double kHighestPrize = 100'000'000;

// Why `prize` cannot be what a hit wins, or the empty text when it can: a
// number of 元 from 0 to kHighestPrize.
[[nodiscard]] std::string PrizeRefusal(double prize);

// Tests the panel's conditions `texts` over the last settings.last draws of
// `draws` (oldest first), at most all but the first. Throws
// std::invalid_argument with a message for the user when there are fewer
// than two draws, nothing to test, a prize PrizeRefusal refuses, or
// tolerance settings that do not apply.
[[nodiscard]] BacktestReport Backtest(const Panel& panel, const ConditionTexts& texts,
                                      std::span<const Draw> draws,
                                      const BacktestSettings& settings);

// The Wilson score interval of `hits` in `tries` at 95%, as {low, high}.
struct Interval {
  double low;
  double high;
};
[[nodiscard]] Interval WilsonInterval(std::size_t hits, std::size_t tries);

// The probability that independent draws, each missed with probability
// 1 - hit_chances[t], have a run of at least `streak` misses in a row.
[[nodiscard]] double MissStreakChance(std::span<const double> hit_chances, std::size_t streak);

// The chance that a digit stands at a place in a draw: one in ten, however
// long it has been away, since the draws do not remember.
inline constexpr double kPlaceDigitChance = 0.1;

// The chance that a digit stays away from a place for `draws` draws in a
// row: 0.9 to the power `draws`.
[[nodiscard]] double StayAwayChance(std::size_t draws);

// In words, whether the hits are above, within or below what chance gives:
// the expected hits against the hit rate's interval.
[[nodiscard]] std::string ChanceVerdict(const BacktestReport& report);

}  // namespace shrink
