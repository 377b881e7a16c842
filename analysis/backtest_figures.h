// The figures of a backtest as every front end shows them: a name, the
// value in words and what it means, in one table, so that the command line,
// the window and the page say the same.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/backtest.h"

namespace shrink {

struct BacktestFigure {
  std::string_view name;     // "命中率"
  std::string value;         // "31.0%（95% 区间 22.8% 至 40.6%）"
  std::string_view meaning;  // one sentence, for a tooltip or a help text
};

// 命中, 命中率, 随机期望, 总注数, 成本, 奖金, 返奖, 返奖率, 最长连错, 当前连错.
[[nodiscard]] std::vector<BacktestFigure> BacktestFigures(const BacktestReport& report);
// Their names alone, in the same order, for a window laid out before any backtest.
[[nodiscard]] std::vector<std::string_view> BacktestFigureNames();

// The table of tested draws, as every front end heads it and copies it.
inline constexpr std::array<std::string_view, 4> kTestedDrawColumns{"期号", "开奖号", "注数",
                                                                    "中/错"};
// "中" for a draw the conditions kept, "错" for one they missed.
[[nodiscard]] std::string_view HitMark(bool hit);
// A draw's row: its 期号, 开奖号, 注数 and HitMark.
[[nodiscard]] std::array<std::string, 4> TestedDrawCells(const TestedDraw& draw);
// The heading and a row per draw, cells parted by tabs, each line ended by a
// line break: what the command line prints and the windows copy.
[[nodiscard]] std::string TestedDrawsText(std::span<const TestedDraw> draws);
// What the chart tells of a draw's column: "2016189 期 · 开奖号 790 · 209 注 · 错".
[[nodiscard]] std::string TestedDrawTip(const TestedDraw& draw);
// The chart's line at the mean 注数: "平均 155.8 注".
[[nodiscard]] std::string MeanCountLabel(double mean_count);

// The chart's summary for screen readers: "100 期中 31 期，随机期望 27.1 期".
[[nodiscard]] std::string BacktestSummary(const BacktestReport& report);

// What a front end says when the user asked to test `wanted` draws and a
// file of `draws` draws can test fewer: "验证期数 100000 超过最多的 7312 期，按
// 7312 期验证"; empty when `wanted` fits, or when the file can test nothing
// (the backtest says why).
[[nodiscard]] std::string BacktestLastCutNote(std::size_t wanted, std::size_t draws);

// `value` with `decimals` digits after the point.
[[nodiscard]] std::string Fixed(double value, int decimals);

}  // namespace shrink
