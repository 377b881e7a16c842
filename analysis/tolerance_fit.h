// Tolerance settings (容错) kept while the conditions change: a scheme may be
// saved, a statistics window reopened or a command run after boxes were
// emptied, and the settings must then still hold for the conditions filled
// now. The window and the command line fit them alike.
#pragma once

#include <optional>

#include "analysis/tolerant_run.h"
#include "filters/panels.h"

namespace shrink {

// `settings` for the panel's conditions as `texts` fill them: the ticked keys
// that are filled, in run order and once each; max at most the number ticked
// and min at most max, neither below 0. The result passes ToleranceError.
[[nodiscard]] ToleranceSettings FitTolerance(const Panel& panel, const ConditionTexts& texts,
                                             const ToleranceSettings& settings);

// `settings` with bounds that hold for its ticked keys as they are: max at
// most the number ticked and min at most max, neither below 0.
[[nodiscard]] ToleranceSettings FitBounds(ToleranceSettings settings);

// What a scheme saves of the panel's settings: FitTolerance's, or none at
// all while nothing ticked is filled.
[[nodiscard]] std::optional<ToleranceSettings> SavedTolerance(const Panel& panel,
                                                              const ConditionTexts& texts,
                                                              const ToleranceSettings& settings);

}  // namespace shrink
