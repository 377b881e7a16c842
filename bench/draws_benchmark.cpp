// Reading draw files: 8,000 draws of the heaviest shape real files have
// (GBK, newest first, a dozen columns a line), from bytes in memory and from
// the disk through the bounded read; and a file of junk lines around a few
// draws, whose lines must cost no allocation each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/allocation_counter.h"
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

// The largest draw file the reader takes, of one-character lines with a
// draw every 100,000: a line that is no draw keeps nothing, so allocations
// stay a few a call however many lines there are.
void BM_ParseDrawsAmongJunk(benchmark::State& state) {
  std::string bytes;
  for (std::size_t line = 0; bytes.size() + 16 < DrawFileByteLimit(); ++line) {
    bytes += line % 100'000 == 0 ? std::to_string(2004001 + line / 100'000) + ",1,2,3\n" : "x\n";
  }
  const AllocationTally tally;
  for (auto _ : state) benchmark::DoNotOptimize(ParseDraws(bytes, "junk.txt"));
  tally.Report(state);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseDrawsAmongJunk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
