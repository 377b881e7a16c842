// numshrink-cli backtest: a panel's conditions tested over past draws, as a
// table and a summary in Chinese, or as one JSON object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "cli/draw_options.h"
#include "cli/panel_conditions.h"

namespace shrink::cli {

struct BacktestOptions {
  std::size_t last = kDefaultBacktestLast;
  bool tolerant = false;
  std::optional<double> prize;
  bool json = false;
};

// The report of the backtest of `conditions` over the draws `draws` names.
// Tolerance settings come as ChooseTolerance takes them; any of ticks, min
// and max asks for the tolerant run as --tolerant does.
[[nodiscard]] std::string BacktestCommand(const PanelConditions& conditions, const DrawFile& draws,
                                          const BacktestOptions& options,
                                          const std::vector<std::string>& ticks,
                                          std::optional<int> min, std::optional<int> max);

}  // namespace shrink::cli
