// What-if counts of the value-set families (更多条件): for each value of a
// family, how many members the panel would keep if that value alone were
// kept in its row. Read from the fail masks of the panel's filled
// conditions, so they cost one pass over the full set per family.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "filters/value_sets/value_set_family.h"

namespace shrink {

struct ValueSetCounts {
  const ValueSetFamily* family;
  // counts[v]: members that pass every filled condition of the panel but
  // this family, and have the value family->values[v].
  std::vector<std::size_t> counts;
};

// The counts of every value-set family of `panel`, filled or not, in run
// order, then with `history` those of every history condition. `masks` are
// BuildFailMasks(panel.width, conditions), and `conditions` FilledConditions
// of the panel with the same history. With a family filled, the counts of
// the values it lists add up to the panel's result count.
[[nodiscard]] std::vector<ValueSetCounts> WhatIfCounts(const Panel& panel, const FailMasks& masks,
                                                       std::span<const FilledCondition> conditions,
                                                       const DrawHistory* history = nullptr);

}  // namespace shrink
