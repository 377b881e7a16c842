// Reading draw files: 8,000 draws of the heaviest shape real files have
// (GBK, newest first, a dozen columns a line), from bytes in memory and from
// the disk through the bounded read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_inputs.h"
#include "history/draw_file.h"

namespace shrink::bench {
namespace {

constexpr std::size_t kDraws = 8000;

void BM_ParseDraws(benchmark::State& state) {
  const std::string bytes = MakeDrawFile(kDraws, 8000);
  for (auto _ : state) benchmark::DoNotOptimize(ParseDraws(bytes, "draws.csv"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDraws));
}
BENCHMARK(BM_ParseDraws)->Unit(benchmark::kMillisecond);

void BM_LoadDrawFile(benchmark::State& state) {
  const std::string bytes = MakeDrawFile(kDraws, 8000);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "numshrink_bench_draws.csv";
  std::ofstream(file, std::ios::binary) << bytes;
  for (auto _ : state) benchmark::DoNotOptimize(LoadDrawFile(file));
  std::filesystem::remove(file);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kDraws));
}
BENCHMARK(BM_LoadDrawFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
