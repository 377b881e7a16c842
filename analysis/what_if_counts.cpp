#include "analysis/what_if_counts.h"

namespace shrink {

std::vector<ValueSetCounts> WhatIfCounts(const Panel& panel, const FailMasks& masks,
                                         std::span<const FilledCondition> conditions) {
  std::vector<ValueSetCounts> all;
  all.reserve(panel.value_sets.size());
  for (const ValueSetFamily& family : panel.value_sets) {
    // The family's own bit is ignored: the counts ask what its row would
    // keep, whatever it keeps now.
    const FailMask own = ConditionBit(conditions, family.key);
    ValueSetCounts counts{&family, std::vector<std::size_t>(family.values.size())};
    for (std::size_t member = 0; member < masks.masks.size(); ++member) {
      if ((masks.masks[member] & ~own) != 0) continue;
      const int value = family.value_of(static_cast<int>(member));
      if (value >= 0) ++counts.counts[static_cast<std::size_t>(value)];
    }
    all.push_back(std::move(counts));
  }
  return all;
}

}  // namespace shrink
