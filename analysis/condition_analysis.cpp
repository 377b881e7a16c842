/*
 * Builds a fail mask for each member, with one bit per filled condition in run order, and reads
 * those masks back as statistics, as the keys a member fails, and as the bits of ticked
 * conditions. BuildFailMasks applies each condition once to the full set, and FailMasksOfKept
 * folds the verdicts into masks; ComputeStatistics and FailedKeys then read only the masks.
 */
#include "analysis/condition_analysis.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "analysis/members_kept.h"

namespace shrink {

FailMask ConditionBit(std::span<const FilledCondition> conditions, std::string_view key) {
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    // Bit i is the condition's position; with repeated keys, the first one wins.
    if (conditions[i].key == key) return FailMask{1} << i;
  }
  return 0;
}

FailMask TickedMask(std::span<const FilledCondition> conditions,
                    std::span<const std::string> ticked) {
  FailMask mask = 0;
  // Keys that match no filled condition give a bit of 0 and so add nothing.
  for (const std::string& key : ticked) mask |= ConditionBit(conditions, key);
  return mask;
}

namespace {

void CheckFitsAMask(std::size_t conditions) {
  // A FailMask has 64 bits, so a further condition would have no bit to shift into.
  if (conditions > kMaxFailMaskConditions) {
    throw std::invalid_argument("at most " + std::to_string(kMaxFailMaskConditions) +
                                " conditions fit a fail mask");
  }
}

}  // namespace

FailMasks BuildFailMasks(int width, std::span<const FilledCondition> conditions) {
  CheckFitsAMask(conditions.size());
  std::vector<std::vector<bool>> kept;
  kept.reserve(conditions.size());
  for (const FilledCondition& condition : conditions) {
    kept.push_back(MembersKept(condition.apply, condition.text, width));
  }
  return FailMasksOfKept(width, kept);
}

FailMasks FailMasksOfKept(int width, std::span<const std::vector<bool>> kept) {
  CheckFitsAMask(kept.size());
  // Every mask starts at 0, passing everything, and each condition that does not keep a member
  // then sets its bit.
  FailMasks fail{width, std::vector<FailMask>(static_cast<std::size_t>(FullSetSize(width)))};
  for (std::size_t i = 0; i < kept.size(); ++i) {
    for (std::size_t member = 0; member < fail.masks.size(); ++member) {
      if (!kept[i][member]) fail.masks[member] |= FailMask{1} << i;
    }
  }
  return fail;
}

Statistics ComputeStatistics(const FailMasks& masks, std::span<const FilledCondition> conditions) {
  Statistics statistics;
  // One slot for each failure count, from 0 up to all the conditions.
  statistics.histogram.assign(conditions.size() + 1, 0);
  for (const FilledCondition& condition : conditions) {
    statistics.conditions.push_back({condition.key});
  }
  for (const FailMask mask : masks.masks) {
    ++statistics.histogram[static_cast<std::size_t>(std::popcount(mask))];
    if (mask == 0) continue;
    // The plain run drops a member at the first condition it fails.
    ++statistics.conditions[static_cast<std::size_t>(std::countr_zero(mask))].in_order;
    // Example: mask 0b1010 fails conditions 1 and 3, so in_order counts for condition 1, only
    // counts for neither, and alone counts for both.
    if (std::has_single_bit(mask)) {
      ++statistics.conditions[static_cast<std::size_t>(std::countr_zero(mask))].only;
    }
    // rest &= rest - 1 clears the lowest set bit, so each failed condition is visited once.
    for (FailMask rest = mask; rest != 0; rest &= rest - 1) {
      ++statistics.conditions[static_cast<std::size_t>(std::countr_zero(rest))].alone;
    }
  }
  return statistics;
}

std::vector<std::string_view> FailedKeys(const FailMasks& masks,
                                         std::span<const FilledCondition> conditions, int member) {
  if (member < 0 || static_cast<std::size_t>(member) >= masks.masks.size()) {
    throw std::out_of_range("no member " + std::to_string(member) + " in the full set");
  }
  const FailMask mask = masks.masks[static_cast<std::size_t>(member)];
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    if (mask & (FailMask{1} << i)) keys.push_back(conditions[i].key);
  }
  return keys;
}

}  // namespace shrink
