// The tolerant run (容错): the members that pass every unticked condition
// and fail between min and max ticked ones, read from the fail masks the
// statistics are made of, and the check that settings apply at all.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "filters/panels.h"

namespace shrink {

struct FailMasks;

struct ToleranceSettings {
  std::vector<std::string> ticked;  // keys of filled conditions
  int min = 0;
  int max = 0;

  friend bool operator==(const ToleranceSettings&, const ToleranceSettings&) = default;
};

// Why the settings cannot apply to these conditions (min above max, max above
// the number ticked, a negative bound, a ticked key that is not filled or is
// ticked twice), or the empty text when they can.
[[nodiscard]] std::string ToleranceError(std::span<const FilledCondition> conditions,
                                         const ToleranceSettings& settings);

// The members that pass every unticked condition and fail between min and
// max ticked ones: ascending, single spaces, no space at either end. Throws
// std::invalid_argument with the ToleranceError text when the settings do not
// apply.
[[nodiscard]] std::string TolerantRun(const FailMasks& masks,
                                      std::span<const FilledCondition> conditions,
                                      const ToleranceSettings& settings);

}  // namespace shrink
