/*
 * Counts the members of the full set by how many counted conditions they fail, once the settings
 * pass ToleranceError; a member failing any uncounted condition is left out.
 */
#include "analysis/tolerance_histogram.h"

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
  FailMask counted = TickedMask(conditions, settings.ticked);
  // With nothing ticked, the bit of every filled condition joins the counted mask.
  if (settings.ticked.empty()) {
    for (const FilledCondition& condition : conditions) {
      counted |= ConditionBit(conditions, condition.key);
    }
  }
  std::vector<std::size_t> histogram(static_cast<std::size_t>(std::popcount(counted)) + 1);
  for (const FailMask mask : masks.masks) {
    // A failure outside the counted bits skips the member; e.g. with three ticked, a member
    // failing one of them and nothing else lands in bar 1.
    if (mask & ~counted) continue;
    ++histogram[static_cast<std::size_t>(std::popcount(mask))];
  }
  return histogram;
}

}  // namespace shrink
