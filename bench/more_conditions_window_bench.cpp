// 更多条件 beside the main window with all 29 conditions of the last-three
// panel and every value-set family filled, on the offscreen platform: the
// window's update after a chip toggle, from the click to both windows drawn
// (the chips, texts and what-if counts, and the main window's entry).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/toolkit/control_text.h"
#include "app/windows/main_window.h"
#include "app/windows/more_conditions_window.h"
#include "app/windows/value_set_store.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"

namespace shrink::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The main window with the last-three panel filled as a user fills it, and
// each family keeping every value but its last, so that each row narrows
// the result and the counts of each row depend on the others.
std::unique_ptr<gui::MainWindow> FilledMainWindow() {
  auto form = std::make_unique<gui::MainWindow>();
  gui::ValueSetStore* store = form->ValueSets();
  const MapBoxes filled = FilledLastThreeBoxes();
  for (const PipelineStep& step : kLastThreePanel.steps) {
    if (step.kind == BoxKind::kValueSet) continue;
    const auto name = QStringLiteral("编辑框%1").arg(step.box);
    gui::SetControlText(form->findChild<QWidget*>(name), filled.Text(step.box));
  }
  for (const ValueSetFamily& family : kLastThreePanel.value_sets) {
    std::vector<bool> listed(family.values.size(), true);
    listed.back() = false;
    store->SetText(family.box, ValueSetText(family, listed));
  }
  form->show();
  return form;
}

// The chip of the row's first value: the first chip the window made.
QPushButton* FirstChip(const QWidget* window) {
  for (QPushButton* chip : window->findChildren<QPushButton*>()) {
    if (chip->isCheckable()) return chip;
  }
  return nullptr;
}

// A click on the first chip of 和值, turning it off and on in turn, until the
// window is drawn again.
void BM_MoreConditionsChipToggle(benchmark::State& state) {
  const auto main = FilledMainWindow();
  gui::MoreConditionsWindow window(kLastThreePanel, main.get());
  window.show();
  QCoreApplication::processEvents();
  window.repaint();
  QPushButton* chip = FirstChip(&window);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(chip, Qt::LeftButton);
    QCoreApplication::processEvents();
    window.repaint();
    main->repaint();
    state.SetIterationTime(Seconds(Clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoreConditionsChipToggle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
