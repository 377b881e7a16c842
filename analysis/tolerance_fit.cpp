#include "analysis/tolerance_fit.h"

#include <algorithm>
#include <string>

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
  const int ticked = static_cast<int>(fitted.ticked.size());
  fitted.max = std::clamp(settings.max, 0, ticked);
  fitted.min = std::clamp(settings.min, 0, fitted.max);
  return fitted;
}

}  // namespace shrink
