// The main window with a full last-three panel whose two direct bases hold a
// million entries each. "缩水" until the window has repainted: the run as the
// engine does it alone, the button until its result is on the screen, and
// the button until the counts are in the condition boxes' tooltips too (the
// first two must stay alike: the counts never make the result come later).
// And opening a scheme of that panel into emptied boxes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/windows/form_boxes.h"
#include "app/windows/main_window.h"
#include "bench/bench_inputs.h"
#include "filters/three/last_three_run.h"
#include "schemes/scheme.h"

namespace shrink::bench {
namespace {

// LastThreeTextsWithBigBases() as the window's boxes can hold it: a digit box
// takes ten characters, so its text keeps only its digits (a space-only text
// stays as it is).
ConditionTexts WindowTexts() {
  ConditionTexts texts = LastThreeTextsWithBigBases();
  for (auto& [key, text] : texts) {
    if (FindStep(kLastThreePanel, key)->kind != BoxKind::kDigits || text.size() <= 10) continue;
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  }
  return texts;
}

enum class Until : std::int64_t { kEngineRunAlone = 0, kResultShown = 1, kCountsShown = 2 };

void BM_MainWindowShrinkBigBases(benchmark::State& state) {
  const auto until = static_cast<Until>(state.range(0));
  auto window = std::make_unique<gui::MainWindow>();
  window->show();
  gui::FormBoxes boxes(window.get());
  for (const auto& [key, text] : WindowTexts()) {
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

// Every box written as the scheme says, each one an edit Ctrl+Z can take back.
void BM_MainWindowOpenSchemeBigBases(benchmark::State& state) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("big.numshrink.json"));
  Scheme scheme;
  scheme.panels["last_three"].texts = WindowTexts();
  SaveSchemeFile(file.toStdString(), scheme);
  auto window = std::make_unique<gui::MainWindow>();
  window->show();
  gui::FormBoxes boxes(window.get());
  for (auto _ : state) {
    state.PauseTiming();
    ClearLastThree(boxes);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!window->OpenScheme(file)) state.SkipWithError("the scheme was refused");
    QCoreApplication::processEvents();
    window->repaint();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(QFileInfo(file).size()));
}
BENCHMARK(BM_MainWindowOpenSchemeBigBases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
