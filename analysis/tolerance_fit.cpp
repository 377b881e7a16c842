/*
 * Trims tolerance settings to a panel: only ticked keys that name a filled step survive, in the
 * panel's step order, and the bounds are clamped to the number kept. SavedTolerance gives nothing
 * when no ticked condition is left.
 */
#include "analysis/tolerance_fit.h"

#include <algorithm>
#include <string>
#include <utility>

namespace shrink {

ToleranceSettings FitTolerance(const Panel& panel, const ConditionTexts& texts,
                               const ToleranceSettings& settings) {
  ToleranceSettings fitted;
  for (const PipelineStep& step : panel.steps) {
    const auto text = texts.find(step.key);
    const bool filled = text != texts.end() && IsFilled(step.kind, text->second);
    if (filled && std::find(settings.ticked.begin(), settings.ticked.end(), step.key) !=
                      settings.ticked.end()) {
      fitted.ticked.emplace_back(step.key);
    }
  }
  fitted.min = settings.min;
  fitted.max = settings.max;
  return FitBounds(std::move(fitted));
}

ToleranceSettings FitBounds(ToleranceSettings settings) {
  // max is clamped to 0 through the ticked count first, so min can then be clamped under it: 3
  // ticked with min 4 and max 1 ends at min 1 and max 1.
  settings.max = std::clamp(settings.max, 0, static_cast<int>(settings.ticked.size()));
  settings.min = std::clamp(settings.min, 0, settings.max);
  return settings;
}

std::optional<ToleranceSettings> SavedTolerance(const Panel& panel, const ConditionTexts& texts,
                                                const ToleranceSettings& settings) {
  ToleranceSettings fitted = FitTolerance(panel, texts, settings);
  if (fitted.ticked.empty()) return std::nullopt;
  return fitted;
}

}  // namespace shrink
