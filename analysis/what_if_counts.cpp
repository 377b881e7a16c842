#include "analysis/what_if_counts.h"

namespace shrink {
namespace {

// The counts of one family whose value of a member `value_of` gives.
template <class ValueOf>
ValueSetCounts CountsOf(const ValueSetFamily& family, const FailMasks& masks,
                        std::span<const FilledCondition> conditions, ValueOf value_of) {
  // The family's own bit is ignored: the counts ask what its row would
  // keep, whatever it keeps now.
  const FailMask own = ConditionBit(conditions, family.key);
  ValueSetCounts counts{&family, std::vector<std::size_t>(family.values.size())};
  for (std::size_t member = 0; member < masks.masks.size(); ++member) {
    if ((masks.masks[member] & ~own) != 0) continue;
    const int value = value_of(static_cast<int>(member));
    if (value >= 0) ++counts.counts[static_cast<std::size_t>(value)];
  }
  return counts;
}

}  // namespace

std::vector<ValueSetCounts> WhatIfCounts(const Panel& panel, const FailMasks& masks,
                                         std::span<const FilledCondition> conditions,
                                         const DrawHistory* history) {
  std::vector<ValueSetCounts> all;
  all.reserve(panel.value_sets.size() + panel.history_sets.size());
  for (const ValueSetFamily& family : panel.value_sets) {
    all.push_back(CountsOf(family, masks, conditions, family.value_of));
  }
  if (history == nullptr) return all;
  for (const HistoryFamily& family : panel.history_sets) {
    all.push_back(CountsOf(family.set, masks, conditions,
                           [&](int member) { return family.value_after(member, *history); }));
  }
  return all;
}

}  // namespace shrink
