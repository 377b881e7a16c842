// "缩水" in the main window with a full last-three panel whose two direct
// bases hold a million entries each, until the window has repainted: the run
// as the engine does it alone, the button until its result is on the screen,
// and the button until the counts are in the condition boxes' tooltips too.
// The first two must stay alike: the counts never make the result come later.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "app/windows/form_boxes.h"
#include "app/windows/main_window.h"
#include "bench/bench_inputs.h"
#include "filters/three/last_three_run.h"

namespace shrink::bench {
namespace {

enum class Until : std::int64_t { kEngineRunAlone = 0, kResultShown = 1, kCountsShown = 2 };

void BM_MainWindowShrinkBigBases(benchmark::State& state) {
  const auto until = static_cast<Until>(state.range(0));
  auto window = std::make_unique<gui::MainWindow>();
  window->show();
  gui::FormBoxes boxes(window.get());
  for (const auto& [key, text] : LastThreeTextsWithBigBases()) {
    boxes.SetText(FindStep(kLastThreePanel, key)->box, text);
  }
  auto* button = window->findChild<QPushButton*>(QStringLiteral("按钮3"));
  QCoreApplication::processEvents();
  for (auto _ : state) {
    switch (until) {
      case Until::kEngineRunAlone:
        ShrinkLastThree(boxes);
        window->repaint();
        break;
      case Until::kResultShown:
        button->click();
        window->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        break;
      case Until::kCountsShown:
        button->click();
        QCoreApplication::processEvents();
        window->repaint();
        break;
    }
  }
  state.SetLabel(boxes.Text(kLastThreeOutput.count_box));
}
BENCHMARK(BM_MainWindowShrinkBigBases)
    ->ArgName("until")
    ->Arg(static_cast<std::int64_t>(Until::kEngineRunAlone))
    ->Arg(static_cast<std::int64_t>(Until::kResultShown))
    ->Arg(static_cast<std::int64_t>(Until::kCountsShown))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
