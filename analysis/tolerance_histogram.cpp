#include "analysis/tolerance_histogram.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace shrink {

std::vector<std::size_t> ToleranceHistogram(const FailMasks& masks,
                                            std::span<const FilledCondition> conditions,
                                            const ToleranceSettings& settings) {
  if (const std::string error = ToleranceError(conditions, settings); !error.empty()) {
    throw std::invalid_argument(error);
  }
  // The conditions whose failures are counted: the ticked ones, or all of them.
  FailMask counted = 0;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const bool ticked = std::find(settings.ticked.begin(), settings.ticked.end(),
                                  conditions[i].key) != settings.ticked.end();
    if (ticked || settings.ticked.empty()) counted |= FailMask{1} << i;
  }
  std::vector<std::size_t> histogram(static_cast<std::size_t>(std::popcount(counted)) + 1);
  for (const FailMask mask : masks.masks) {
    if (mask & ~counted) continue;
    ++histogram[static_cast<std::size_t>(std::popcount(mask))];
  }
  return histogram;
}

}  // namespace shrink
