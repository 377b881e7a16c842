// History conditions (历史条件): value sets whose value depends on the draws
// before the one predicted (重号 with the last draw, 遗漏 of a digit at a
// place). Their texts read as every value set's do; what they keep needs a
// DrawHistory, which a run is given, never looks up.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "filters/value_sets/value_set_family.h"
#include "history/draw_history.h"

namespace shrink {

struct HistoryFamily {
  // The key, box, width and values, read and written as any value set's; its
  // value_of is null, as no member has a value without draws.
  ValueSetFamily set;
  // The index in set.values of a member's value after `history`.
  int (*value_after)(int member, const DrawHistory& history);
};

// A run asked of a history condition with no draws to read: what() names
// the condition and says to load draws.
class HistoryNeeded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message of HistoryNeeded for `key`.
[[nodiscard]] std::string HistoryNeededMessage(std::string_view key);

// Members of `list` whose value after `history` `text` lists, as
// KeepValueSet does for a plain value set.
[[nodiscard]] std::string KeepHistorySet(const HistoryFamily& family, const DrawHistory& history,
                                         std::string_view list, std::string_view text);

// The history condition kTable[kIndex] where no draws were given: it
// refuses to run rather than keep everything or nothing.
template <const auto& kTable, std::size_t kIndex>
[[nodiscard]] std::string NeedsDrawsOf(std::string_view /*list*/, std::string_view /*text*/) {
  throw HistoryNeeded(HistoryNeededMessage(kTable[kIndex].set.key));
}

}  // namespace shrink
