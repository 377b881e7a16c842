// The backtest (历史验证) of 1,000 draws: a panel with 20 filled boxes, 3
// value sets and 3 history conditions, and the same with both direct bases
// a million entries each. The conditions that read no draws are worked out
// once; each draw adds its history bits.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/backtest.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"
#include "history/draw_file.h"

namespace shrink::bench {
namespace {

constexpr std::size_t kTestedDraws = 1000;

void AddValueAndHistorySets(ConditionTexts& texts) {
  texts["和值"] = "8-19";
  texts["形态"] = "组三 组六";
  texts["奇偶比"] = "2:1 1:2";
  texts["重号"] = "0-1";
  texts["邻号"] = "1-3";
  texts["百位遗漏"] = "0-9";
}

// The first 20 filled boxes of a full last-three panel, in run order.
ConditionTexts TwentyBoxes() {
  const ConditionTexts all = ReadConditionTexts(kLastThreePanel, FilledLastThreeBoxes());
  ConditionTexts twenty;
  for (const PipelineStep& step : kLastThreePanel.steps) {
    if (twenty.size() == 20) break;
    if (const auto text = all.find(step.key); text != all.end()) twenty.insert(*text);
  }
  return twenty;
}

void RunBacktest(benchmark::State& state, const ConditionTexts& texts) {
  const DrawFile draws = ParseDraws(MakeDrawFile(kTestedDraws + 1, 7), "bench");
  BacktestSettings settings;
  settings.last = kTestedDraws;
  settings.prize = 1040;
  BacktestReport report;
  for (auto _ : state) {
    report = Backtest(kLastThreePanel, texts, draws.draws, settings);
    benchmark::DoNotOptimize(report);
  }
  state.counters["mean_count"] = report.mean_count;
  state.counters["hits"] = static_cast<double>(report.hits);
}

void BM_Backtest(benchmark::State& state) {
  ConditionTexts texts = TwentyBoxes();
  AddValueAndHistorySets(texts);
  RunBacktest(state, texts);
}
BENCHMARK(BM_Backtest)->Unit(benchmark::kMillisecond);

void BM_BacktestBigBases(benchmark::State& state) {
  ConditionTexts texts = LastThreeTextsWithBigBases();
  AddValueAndHistorySets(texts);
  RunBacktest(state, texts);
}
BENCHMARK(BM_BacktestBigBases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
