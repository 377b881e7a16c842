// 历史验证 beside the main window, on the offscreen platform: the window's
// update once the pause after a keystroke in the panel is over, testing
// 1,000 draws with 20 filled boxes of the last-three panel, three value sets
// and three history conditions; the direct bases (保留直选大底 and
// 删除直选大底) short lists or a million entries each.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/windows/history_window.h"
#include "app/windows/main_window.h"
#include "app/windows/panel_follower.h"
#include "app/windows/value_set_store.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"
#include "filters/three/last_three_run.h"

namespace shrink::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

enum Bases : std::int64_t { kShortLists = 0, kMillionEntries = 1 };

constexpr std::size_t kTestedDraws = 1000;
constexpr int kTypedBox = 10;  // 杀合尾

QWidget* Box(const QWidget* form, int box) {
  return form->findChild<QWidget*>(QStringLiteral("编辑框%1").arg(box));
}

// The main window with the first 20 filled boxes of a full last-three panel
// in run order, the bases as asked, value sets and history conditions, and
// 1,001 draws loaded.
std::unique_ptr<gui::MainWindow> FilledMainWindow(std::int64_t bases, const QTemporaryDir& folder) {
  auto main = std::make_unique<gui::MainWindow>();
  const MapBoxes filled = FilledLastThreeBoxes();
  int boxes = 0;
  for (const PipelineStep& step : kLastThreePipeline) {
    if (boxes == 20) break;
    const std::string text = filled.Text(step.box);
    if (text.empty()) continue;
    gui::SetControlText(Box(main.get(), step.box), text);
    ++boxes;
  }
  if (bases == kMillionEntries) {
    gui::SetControlText(Box(main.get(), 42), BigTypedBase(3, 600));
    gui::SetControlText(Box(main.get(), 43), BigTypedBase(3, 300));
  }
  gui::ValueSetStore* sets = main->ValueSets();
  const auto set = [&](std::string_view key, std::string_view text) {
    sets->SetText(FindStep(kLastThreePanel, key)->box, text);
  };
  set("和值", "8-19");
  set("形态", "组三 组六");
  set("奇偶比", "2:1 1:2");
  set("重号", "0-1");
  set("邻号", "1-3");
  set("百位遗漏", "0-9");
  const QString draws = folder.filePath(QStringLiteral("draws.txt"));
  QFile file(draws);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the draws");
  const std::string bytes = MakeDrawFile(kTestedDraws + 1, 7);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  file.close();
  if (!main->LoadDraws(draws)) qFatal("the draws were refused");
  main->show();
  return main;
}

// A keystroke in the main window, then the window's update as the end of
// the pause in typing starts it: the backtest on its worker, the figures,
// the chart and the table, until drawn.
void BM_HistoryWindowUpdate(benchmark::State& state) {
  const QTemporaryDir folder;
  const auto main = FilledMainWindow(state.range(0), folder);
  gui::HistoryWindow* window = main->OpenHistory(0);
  window->findChild<QSpinBox*>()->setValue(static_cast<int>(kTestedDraws));
  if (!QTest::qWaitFor([&] { return !window->Testing(); }, 600'000)) {
    state.SkipWithError("the first backtest did not end");
  }
  auto* follower = window->findChild<gui::PanelFollower*>();
  QWidget* typed = Box(main.get(), kTypedBox);
  QSignalSpy shown(window, &gui::HistoryWindow::reportShown);
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(typed, digit ? Qt::Key_5 : Qt::Key_Backspace);
    digit = !digit;
    const Clock::time_point start = Clock::now();
    follower->Follow();
    // The backtest runs on a worker: the update ends when its result shows.
    if (window->Testing() && !shown.wait(600'000)) state.SkipWithError("the backtest did not end");
    window->repaint();
    state.SetIterationTime(Seconds(Clock::now() - start).count());
  }
  if (!window->Report()) state.SkipWithError("no backtest was shown");
  state.counters["tested"] =
      static_cast<double>(window->Report() ? window->Report()->draws.size() : 0);
}
BENCHMARK(BM_HistoryWindowUpdate)
    ->ArgName("bases")
    ->Arg(kShortLists)
    ->Arg(kMillionEntries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
