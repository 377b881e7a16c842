// The 走势图 of 8,000 draws with every row shown, as the windows ask for it
// at 全部: the table alone, and the table with the text a copy takes.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/trend_table.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"
#include "history/draw_file.h"

namespace shrink::bench {
namespace {

constexpr std::size_t kTrendDraws = 8000;

void BM_TrendAllRows(benchmark::State& state) {
  const DrawFile draws = ParseDraws(MakeDrawFile(kTrendDraws, 11), "bench");
  TrendTable table;
  for (auto _ : state) {
    table = Trend(kLastThreePanel, draws.draws, kAllTrendDraws);
    benchmark::DoNotOptimize(table);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * table.rows.size()));
}
BENCHMARK(BM_TrendAllRows)->Unit(benchmark::kMillisecond);

void BM_TrendAllRowsAsText(benchmark::State& state) {
  const DrawFile draws = ParseDraws(MakeDrawFile(kTrendDraws, 11), "bench");
  std::string text;
  for (auto _ : state) {
    text = TrendText(Trend(kLastThreePanel, draws.draws, kAllTrendDraws));
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TrendAllRowsAsText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
