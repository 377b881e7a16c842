// What 条件统计与容错 and the 更多条件 window compute after a pause in typing
// on a full panel: every form box filled (a pasted base of 50,000 entries
// among them) and every value-set family filled too, from the texts to the
// statistics and the what-if counts of every family's values.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "analysis/what_if_counts.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"
#include "filters/value_sets/value_set_family.h"

namespace shrink::bench {
namespace {

// The panel's form boxes as `boxes` fill them, and each value set keeping
// every value but its first, so that members are left at every step.
ConditionTexts EveryConditionFilled(const Panel& panel, const Boxes& boxes) {
  ConditionTexts texts = ReadConditionTexts(panel, boxes);
  for (const ValueSetFamily& family : panel.value_sets) {
    std::vector<bool> listed(family.values.size(), true);
    listed.front() = false;
    texts[std::string(family.key)] = ValueSetText(family, listed);
  }
  return texts;
}

void StatisticsAndWhatIfCounts(benchmark::State& state, const Panel& panel,
                               const ConditionTexts& texts) {
  std::size_t kept = 0;
  for (auto _ : state) {
    const std::vector<FilledCondition> filled = FilledConditions(panel, texts);
    const FailMasks masks = BuildFailMasks(panel.width, filled);
    const Statistics statistics = ComputeStatistics(masks, filled);
    const std::vector<ValueSetCounts> counts = WhatIfCounts(panel, masks, filled);
    benchmark::DoNotOptimize(counts);
    kept = statistics.histogram[0];
  }
  state.counters["conditions"] = static_cast<double>(FilledConditions(panel, texts).size());
  state.counters["members_kept"] = static_cast<double>(kept);
  state.SetItemsProcessed(state.iterations());
}

void BM_LastThreeStatisticsAndWhatIfCounts(benchmark::State& state) {
  StatisticsAndWhatIfCounts(state, kLastThreePanel,
                            EveryConditionFilled(kLastThreePanel, FilledLastThreeBoxes()));
}
BENCHMARK(BM_LastThreeStatisticsAndWhatIfCounts)->Unit(benchmark::kMillisecond);

void BM_LastTwoStatisticsAndWhatIfCounts(benchmark::State& state) {
  StatisticsAndWhatIfCounts(state, kLastTwoPanel,
                            EveryConditionFilled(kLastTwoPanel, FilledLastTwoBoxes()));
}
BENCHMARK(BM_LastTwoStatisticsAndWhatIfCounts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
