// What each filled condition of a panel does to the full set: the statistics
// (单独排除, 顺序排除, 唯一排除 and the histogram of failures), the check of
// one member; the tolerant run (容错) on the same masks is in tolerant_run.h,
// which this header brings along. Every condition keeps or drops
// members one by one, so on the full set it is a test of each member; one
// pass applies each condition once and records, per member, which it fails.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/tolerant_run.h"
#include "filters/panels.h"

namespace shrink {

// One bit per condition: a panel has at most 45 (29 boxes and 16 value sets).
using FailMask = std::uint64_t;
inline constexpr std::size_t kMaxFailMaskConditions = 64;

// Per member of the full set of `width` (index = the member's value), bit i
// set when the member fails condition i.
struct FailMasks {
  int width = 3;
  std::vector<FailMask> masks;
};

// The bit of the filled condition called `key`, or 0 when none is.
[[nodiscard]] FailMask ConditionBit(std::span<const FilledCondition> conditions,
                                    std::string_view key);
// The bits of the ticked conditions; a key that no filled condition has adds none.
[[nodiscard]] FailMask TickedMask(std::span<const FilledCondition> conditions,
                                  std::span<const std::string> ticked);

// Whether a member with the fail mask `mask` is kept by the tolerant run:
// it passes every condition outside `ticked` and fails between settings.min
// and settings.max of those in it.
[[nodiscard]] inline bool KeptByTolerance(FailMask mask, FailMask ticked,
                                          const ToleranceSettings& settings) {
  if (mask & ~ticked) return false;
  const int failed = std::popcount(mask);
  return failed >= settings.min && failed <= settings.max;
}

// Applies each condition once to the full set of `width` (2 or 3), in run
// order; more than kMaxFailMaskConditions throw std::invalid_argument.
[[nodiscard]] FailMasks BuildFailMasks(int width, std::span<const FilledCondition> conditions);
// The same from what each condition keeps, in run order: kept[i][member] is
// whether condition i keeps the member (MembersKept), for a caller that keeps
// the verdicts of conditions that did not change. Each holds every member
// of the full set of `width`; more than kMaxFailMaskConditions throw
// std::invalid_argument.
[[nodiscard]] FailMasks FailMasksOfKept(int width, std::span<const std::vector<bool>> kept);

struct ConditionCounts {
  std::string_view key;
  std::size_t alone = 0;     // 单独排除: members of the full set it fails
  std::size_t in_order = 0;  // 顺序排除: members the plain run removes at its step
  std::size_t only = 0;      // 唯一排除: members that fail it and no other condition
};

struct Statistics {
  std::vector<ConditionCounts> conditions;  // in run order
  // histogram[f]: members failing exactly f conditions, f = 0 ... conditions.size().
  std::vector<std::size_t> histogram;
};

// The counts of each condition and the histogram, from the masks of the same conditions.
[[nodiscard]] Statistics ComputeStatistics(const FailMasks& masks,
                                           std::span<const FilledCondition> conditions);

// The keys of the conditions `member` fails, in run order. `member` is the
// member's value (0-999 or 0-99); any other throws std::out_of_range.
[[nodiscard]] std::vector<std::string_view> FailedKeys(const FailMasks& masks,
                                                       std::span<const FilledCondition> conditions,
                                                       int member);

}  // namespace shrink
