// The history conditions as pipeline steps, after a panel's value sets: a
// scheme, the command line and the box limits take their texts as any value
// set's. A step refuses to run by itself (it has no draws); ConditionOf binds
// it to the history a run is given.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "filters/boxes.h"
#include "filters/history_sets/history_tables.h"

namespace shrink {
namespace history_sets {

template <const auto& kTable, std::size_t... kIndex>
constexpr std::array<PipelineStep, sizeof...(kIndex)> StepsOf(std::index_sequence<kIndex...>) {
  return {{{kTable[kIndex].set.box, kTable[kIndex].set.key, BoxKind::kValueSet,
            &NeedsDrawsOf<kTable, kIndex>}...}};
}

}  // namespace history_sets

inline constexpr auto kLastThreeHistorySteps =
    history_sets::StepsOf<history_sets::kLastThreeHistory>(
        std::make_index_sequence<history_sets::kLastThreeHistory.size()>());
inline constexpr auto kLastTwoHistorySteps = history_sets::StepsOf<history_sets::kLastTwoHistory>(
    std::make_index_sequence<history_sets::kLastTwoHistory.size()>());

// The history family whose box is `box`, or nullptr when none has it.
[[nodiscard]] const HistoryFamily* FindHistoryFamily(int box);

// What `step` keeps, as a run applies it: the step's own condition, or for
// a history condition with `history` given, the condition bound to it.
[[nodiscard]] ConditionCall ConditionOf(const PipelineStep& step, const DrawHistory* history);

}  // namespace shrink
