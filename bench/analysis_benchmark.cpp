// The analysis of a full last-three panel whose two direct bases hold a
// million entries each: the fail masks, the statistics and the tolerant run,
// each timed from the condition texts as a window or the command line has them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/condition_analysis.h"
#include "bench/allocation_counter.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"
#include "numbers/pieces.h"

namespace shrink::bench {
namespace {

// The texts read per run: the bases dominate.
void SetBytes(benchmark::State& state, const std::vector<FilledCondition>& conditions) {
  std::size_t bytes = 0;
  for (const FilledCondition& condition : conditions) bytes += condition.text.size();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_BuildFailMasks(benchmark::State& state) {
  const ConditionTexts texts = LastThreeTextsWithBigBases();
  const std::vector<FilledCondition> conditions = FilledConditions(kLastThreePanel, texts);
  const AllocationTally allocations;
  for (auto _ : state) benchmark::DoNotOptimize(BuildFailMasks(3, conditions));
  allocations.Report(state);
  SetBytes(state, conditions);
  state.counters["conditions"] = static_cast<double>(conditions.size());
}
BENCHMARK(BM_BuildFailMasks)->Unit(benchmark::kMillisecond);

void BM_PanelStatistics(benchmark::State& state) {
  const ConditionTexts texts = LastThreeTextsWithBigBases();
  const std::vector<FilledCondition> conditions = FilledConditions(kLastThreePanel, texts);
  const AllocationTally allocations;
  Statistics statistics;
  for (auto _ : state) {
    statistics = ComputeStatistics(BuildFailMasks(3, conditions), conditions);
    benchmark::DoNotOptimize(statistics);
  }
  allocations.Report(state);
  SetBytes(state, conditions);
  state.counters["members_kept"] = static_cast<double>(statistics.histogram[0]);
}
BENCHMARK(BM_PanelStatistics)->Unit(benchmark::kMillisecond);

// Every condition ticked, at most one may fail: the setting users reach for first.
void BM_TolerantRun(benchmark::State& state) {
  const ConditionTexts texts = LastThreeTextsWithBigBases();
  const std::vector<FilledCondition> conditions = FilledConditions(kLastThreePanel, texts);
  ToleranceSettings settings{{}, 0, 1};
  for (const FilledCondition& condition : conditions) settings.ticked.emplace_back(condition.key);
  const AllocationTally allocations;
  std::string kept;
  for (auto _ : state) {
    kept = TolerantRun(BuildFailMasks(3, conditions), conditions, settings);
    benchmark::DoNotOptimize(kept);
  }
  allocations.Report(state);
  SetBytes(state, conditions);
  std::size_t members = 0;
  ForEachPiece<Separators::kSpaces>(kept, [&](std::string_view) { ++members; });
  state.counters["members_kept"] = static_cast<double>(members);
}
BENCHMARK(BM_TolerantRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
