#include "cli/tolerance_options.h"

#include <algorithm>

#include "cli/cli_error.h"

namespace shrink::cli {

ToleranceSettings ChooseTolerance(std::span<const FilledCondition> filled,
                                  const std::vector<std::string>& ticks, std::optional<int> min,
                                  std::optional<int> max,
                                  const std::optional<ToleranceSettings>& scheme) {
  ToleranceSettings settings;
  if (!ticks.empty()) {
    settings.ticked = ticks;
  } else if (scheme) {
    settings.ticked = scheme->ticked;
  } else {
    for (const FilledCondition& condition : filled) settings.ticked.emplace_back(condition.key);
  }
  settings.min = min.value_or(scheme ? scheme->min : 0);
  const int ticked = static_cast<int>(settings.ticked.size());
  settings.max = max.value_or(scheme ? scheme->max : std::min(1, ticked));
  const std::string error = ToleranceError(filled, settings);
  if (!error.empty()) throw InputError(error);
  return settings;
}

}  // namespace shrink::cli
