// The figures of a backtest as every front end shows them: a name, the
// value in words and what it means, in one table, so that the command line,
// the window and the page say the same.
#pragma once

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

// The chart's summary for screen readers: "100 期中 31 期，随机期望 27.1 期".
[[nodiscard]] std::string BacktestSummary(const BacktestReport& report);

// `value` with `decimals` digits after the point.
[[nodiscard]] std::string Fixed(double value, int decimals);

}  // namespace shrink
