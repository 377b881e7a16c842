// The histogram of failures shown beside a tolerant run (容错), one rule for
// the statistics window and the command line.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink {

// With nothing ticked: the members of the full set by how many filled
// conditions they fail, f = 0 ... conditions.size() (bar 0 is the plain run).
// With conditions ticked: the members that pass every unticked condition, by
// how many ticked ones they fail, f = 0 ... the number ticked; bars min to max
// then add up to the tolerant run. Throws std::invalid_argument with the
// ToleranceError text when the settings do not apply.
[[nodiscard]] std::vector<std::size_t> ToleranceHistogram(
    const FailMasks& masks, std::span<const FilledCondition> conditions,
    const ToleranceSettings& settings);

}  // namespace shrink
