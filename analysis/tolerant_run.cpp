/*
 * Checks tolerance settings against the filled conditions and lists the members they keep.
 * TolerantRun calls ToleranceError first and throws its text, then builds the ticked mask and
 * tests each fail mask with KeptByTolerance, writing the kept indices in ascending order.
 */
#include "analysis/tolerant_run.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "analysis/condition_analysis.h"
#include "numbers/number_list.h"
#include "numbers/quoted.h"

namespace shrink {
namespace {

constexpr std::string_view kPrefix = "容错设置有误：";

}  // namespace

std::string ToleranceError(std::span<const FilledCondition> conditions,
                           const ToleranceSettings& settings) {
  std::string prefix(kPrefix);
  FailMask ticked = 0;
  for (const std::string& key : settings.ticked) {
    const FailMask bit = ConditionBit(conditions, key);
    // A zero bit means the key is not among the filled conditions.
    if (bit == 0) return prefix + "勾选的 " + Quoted(key) + " 不是已填写的条件";
    // A bit already set marks a key ticked twice; the first problem found is the one returned.
    if (ticked & bit) return prefix + Quoted(key) + " 勾选了两次";
    ticked |= bit;
  }
  if (settings.min < 0) return prefix + "最少错数 " + std::to_string(settings.min) + " 小于 0";
  if (settings.max < 0) return prefix + "最多错数 " + std::to_string(settings.max) + " 小于 0";
  if (settings.min > settings.max) {
    return prefix + "最少错数 " + std::to_string(settings.min) + " 大于最多错数 " +
           std::to_string(settings.max);
  }
  // Duplicates were refused above, so the popcount is the number of distinct ticked keys.
  const int count = std::popcount(ticked);
  if (settings.max > count) {
    return prefix + "最多错数 " + std::to_string(settings.max) + " 大于勾选的条件数 " +
           std::to_string(count);
  }
  return {};
}

std::string TolerantRun(const FailMasks& masks, std::span<const FilledCondition> conditions,
                        const ToleranceSettings& settings) {
  if (const std::string error = ToleranceError(conditions, settings); !error.empty()) {
    throw std::invalid_argument(error);
  }
  const FailMask ticked = TickedMask(conditions, settings.ticked);

  std::string kept;
  // Room for every member at its width plus a space, e.g. 1000 members of width 3 reserve 4000
  // bytes.
  kept.reserve(masks.masks.size() * static_cast<std::size_t>(masks.width + 1));
  for (std::size_t member = 0; member < masks.masks.size(); ++member) {
    if (!KeptByTolerance(masks.masks[member], ticked, settings)) continue;
    if (!kept.empty()) kept.push_back(' ');
    kept += PadZeros(std::to_string(member), masks.width);
  }
  return kept;
}

}  // namespace shrink
