// The tolerance (容错) settings of a command. When any of --tick, --min and
// --max is given, the options alone say them: every filled condition ticked
// unless --tick names some, min 0 and max 1 unless given. Otherwise they are
// the scheme's, fitted to the conditions filled now as the window fits them
// (an emptied box loses its tick), else the same defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink::cli {

// The settings for the panel's conditions as `texts` fill them. Without a
// maximum, max is 1, or 0 when nothing is ticked, so that the defaults never
// make an error of their own. Throws an InputError naming what does not fit
// the conditions (ToleranceError).
[[nodiscard]] ToleranceSettings ChooseTolerance(const Panel& panel, const ConditionTexts& texts,
                                                const std::vector<std::string>& ticks,
                                                std::optional<int> min, std::optional<int> max,
                                                const std::optional<ToleranceSettings>& scheme);

}  // namespace shrink::cli
