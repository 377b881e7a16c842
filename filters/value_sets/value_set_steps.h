// The value-set families as pipeline steps, so that runs, statistics,
// tolerance, schemes and the command line take them as they take the form's
// boxes. filters/step_families.h finds the family behind a step.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "filters/boxes.h"
#include "filters/value_sets/value_set_tables.h"

namespace shrink {
namespace value_sets {

template <const auto& kTable, std::size_t... kIndex>
constexpr std::array<PipelineStep, sizeof...(kIndex)> StepsOf(std::index_sequence<kIndex...>) {
  return {{{kTable[kIndex].box, kTable[kIndex].key, BoxKind::kValueSet,
            &KeepValueSetOf<kTable, kIndex>}...}};
}

}  // namespace value_sets

inline constexpr auto kLastThreeValueSetSteps = value_sets::StepsOf<value_sets::kLastThreeFamilies>(
    std::make_index_sequence<value_sets::kLastThreeFamilies.size()>());
inline constexpr auto kLastTwoValueSetSteps = value_sets::StepsOf<value_sets::kLastTwoFamilies>(
    std::make_index_sequence<value_sets::kLastTwoFamilies.size()>());

}  // namespace shrink
