// The tolerance (容错) settings of a command: --tick, --min and --max, each
// one not given taken from the scheme, else every filled condition ticked,
// min 0 and max 1.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink::cli {

// The settings for the filled conditions `filled`. Without a maximum from
// the options or the scheme, max is 1, or 0 when nothing is ticked, so that
// the defaults never make an error of their own. Throws an InputError naming
// what does not fit the conditions (ToleranceError).
[[nodiscard]] ToleranceSettings ChooseTolerance(std::span<const FilledCondition> filled,
                                                const std::vector<std::string>& ticks,
                                                std::optional<int> min, std::optional<int> max,
                                                const std::optional<ToleranceSettings>& scheme);

}  // namespace shrink::cli
