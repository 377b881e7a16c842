// The commands on one panel's conditions: run, tolerant, stats and check.
// Each returns what it prints on standard output, and throws a CliError
// before printing anything when the input cannot be used.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/panel_conditions.h"

namespace shrink::cli {

// The panel's "缩水" as the window runs it: the result box's text and the
// count label, a line each. No filled condition gives the full set.
[[nodiscard]] std::string RunCommand(const PanelConditions& conditions);

// The tolerant run (容错): its result and "计N注", a line each, with the
// settings ChooseTolerance gives. With `histogram`, then the histogram the
// statistics window shows beside the run (ToleranceHistogram), as
// StatsCommand prints one.
[[nodiscard]] std::string TolerantCommand(const PanelConditions& conditions,
                                          const std::vector<std::string>& ticks,
                                          std::optional<int> min, std::optional<int> max,
                                          bool histogram);

// The statistics, tab-separated: per filled condition its 单独排除, 顺序排除 and
// 唯一排除, then for each number of failed conditions the members failing
// exactly that many.
[[nodiscard]] std::string StatsCommand(const PanelConditions& conditions);

// For each number (e.g. "123" or "05"): the number, how many filled
// conditions it fails and their keys, tab-separated. A number that is not a
// member of the panel's full set is an InputError.
[[nodiscard]] std::string CheckCommand(const PanelConditions& conditions,
                                       const std::vector<std::string>& numbers);

}  // namespace shrink::cli
