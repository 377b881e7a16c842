/*
 * Picks the tolerance settings either by fitting the scheme's settings to the current texts or
 * from the options and their defaults, then checks them against the filled conditions before
 * returning.
 */
#include "cli/tolerance_options.h"

#include <algorithm>

#include "analysis/tolerance_fit.h"
#include "cli/cli_error.h"

namespace shrink::cli {

ToleranceSettings ChooseTolerance(const Panel& panel, const ConditionTexts& texts,
                                  const std::vector<std::string>& ticks, std::optional<int> min,
                                  std::optional<int> max,
                                  const std::optional<ToleranceSettings>& scheme) {
  const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
  const bool options_given = !ticks.empty() || min || max;
  ToleranceSettings settings;
  // The scheme counts only when no option is given; any one of --tick, --min or --max replaces it
  // whole.
  if (scheme && !options_given) {
    settings = FitTolerance(panel, texts, *scheme);
  } else {
    if (!ticks.empty()) {
      settings.ticked = ticks;
    } else {
      for (const FilledCondition& condition : filled) settings.ticked.emplace_back(condition.key);
    }
    settings.min = min.value_or(0);
    // The cap is the tick count: three ticks give max 1, no ticks give 0.
    settings.max = max.value_or(std::min(1, static_cast<int>(settings.ticked.size())));
  }
  const std::string error = ToleranceError(filled, settings);
  if (!error.empty()) throw InputError(error);
  return settings;
}

}  // namespace shrink::cli
