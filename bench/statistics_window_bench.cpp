// 条件统计与容错 beside the main window, on the offscreen platform, with all 29
// conditions of the last-three panel filled: the window's update after a
// keystroke in the panel, and typing in the main window with the window open
// and closed. The direct bases (保留直选大底 and 删除直选大底) are short lists
// or a million entries each; the keystroke goes into a digit box (杀合尾) or
// into the first direct base.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/windows/main_window.h"
#include "app/windows/panel_follower.h"
#include "app/windows/statistics_window.h"
#include "bench/bench_inputs.h"
#include "filters/panels.h"
#include "filters/three/last_three_run.h"

namespace shrink::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

enum Bases : std::int64_t { kShortLists = 0, kMillionEntries = 1 };
enum Typed : std::int64_t { kDigitBox = 0, kBaseBox = 1 };

constexpr int kDigitBox10 = 10;  // 杀合尾
constexpr int kFirstBase = 42;   // 保留直选大底

QWidget* Box(const QWidget* form, int box) {
  return form->findChild<QWidget*>(QStringLiteral("编辑框%1").arg(box));
}

// The main window with every last-three condition box filled as a user
// fills the panel.
std::unique_ptr<gui::MainWindow> FilledMainWindow(std::int64_t bases) {
  auto main = std::make_unique<gui::MainWindow>();
  const MapBoxes filled = FilledLastThreeBoxes();
  for (const PipelineStep& step : kLastThreePipeline) {
    gui::SetControlText(Box(main.get(), step.box), filled.Text(step.box));
  }
  if (bases == kMillionEntries) {
    gui::SetControlText(Box(main.get(), 42), BigTypedBase(3, 600));
    gui::SetControlText(Box(main.get(), 43), BigTypedBase(3, 300));
  } else {
    gui::SetControlText(Box(main.get(), 42), "001 002 003 012 123 234 345 456 567 678 789");
  }
  main->show();
  return main;
}

// Lets the windows finish what the action queued and draws `window` now.
void Show(QWidget* window) {
  QCoreApplication::processEvents();
  window->repaint();
}

// One keystroke that leaves the box as it was every second time: a digit at
// the end, then Backspace.
class Typist {
 public:
  Typist(QWidget* form, std::int64_t typed)
      : box_(Box(form, typed == kBaseBox ? kFirstBase : kDigitBox10)) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box_)) lines->moveCursor(QTextCursor::End);
    if (auto* line = qobject_cast<QLineEdit*>(box_)) line->end(false);
  }

  void Type() {
    QTest::keyClick(box_, digit_ ? Qt::Key_5 : Qt::Key_Backspace);
    digit_ = !digit_;
  }

 private:
  QWidget* box_;
  bool digit_ = true;
};

// When the window's pause after typing ends (its timer fires) and when it
// has followed the boxes (the slots of the timer are done).
class FollowWatch : public QObject {
 public:
  explicit FollowWatch(QTimer* follow) : QObject(follow) {
    follow->installEventFilter(this);
    deadline_.setSingleShot(true);
    // Connected after the window's own slot, so it runs once that is done.
    connect(follow, &QTimer::timeout, &waiting_, [this] {
      followed_ = true;
      waiting_.quit();
    });
    connect(&deadline_, &QTimer::timeout, &waiting_, &QEventLoop::quit);
  }

  // Sleeps until the window has followed; false after five seconds.
  bool WaitForFollow() {
    followed_ = false;
    deadline_.start(5000);
    waiting_.exec();
    deadline_.stop();
    return followed_;
  }

  [[nodiscard]] Clock::time_point fired() const { return fired_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer) fired_ = Clock::now();
    return QObject::eventFilter(watched, event);
  }

  QEventLoop waiting_;
  QTimer deadline_;
  Clock::time_point fired_;
  bool followed_ = false;
};

void Arguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"bases", "typed"});
  for (const std::int64_t bases : {kShortLists, kMillionEntries}) {
    for (const std::int64_t typed : {kDigitBox, kBaseBox}) benchmark->Args({bases, typed});
  }
  benchmark->Unit(benchmark::kMillisecond);
}

// A keystroke in the main window, then the open window's update once the
// pause in typing is over: the main window's own keystroke and the window's
// work, each until drawn, without the idle pause between them. The update is
// what the program does at once: a key pressed meanwhile waits for it.
void BM_StatisticsWindowUpdate(benchmark::State& state) {
  const auto main = FilledMainWindow(state.range(0));
  gui::StatisticsWindow window(kLastThreePanel, main.get());
  window.show();
  Show(&window);
  FollowWatch watch(window.findChild<gui::PanelFollower*>()->findChild<QTimer*>());
  Typist typist(main.get(), state.range(1));
  double keystrokes = 0;
  double updates = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    typist.Type();
    Show(main.get());
    const Seconds keystroke = Clock::now() - start;
    if (!watch.WaitForFollow()) {
      state.SkipWithError("the window did not follow within five seconds");
      break;
    }
    window.repaint();
    const Seconds update = Clock::now() - watch.fired();
    keystrokes += keystroke.count();
    updates += update.count();
    state.SetIterationTime(keystroke.count() + update.count());
  }
  state.counters["keystroke_ms"] =
      benchmark::Counter(keystrokes * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["update_ms"] =
      benchmark::Counter(updates * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StatisticsWindowUpdate)->Apply(Arguments)->UseManualTime();

// Keystrokes in the main window, as fast as the window takes them, with the
// statistics window closed and open: the open window only notes the change
// and waits for a pause, so typing costs the same.
void BM_TypeIntoMainWindow(benchmark::State& state) {
  const auto main = FilledMainWindow(state.range(0));
  std::unique_ptr<gui::StatisticsWindow> window;
  if (state.range(2) != 0) {
    window = std::make_unique<gui::StatisticsWindow>(kLastThreePanel, main.get());
    window->show();
    Show(window.get());
  }
  Typist typist(main.get(), state.range(1));
  for (auto _ : state) {
    typist.Type();
    Show(main.get());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeIntoMainWindow)
    ->ArgNames({"bases", "typed", "window"})
    ->ArgsProduct({{kShortLists, kMillionEntries}, {kDigitBox, kBaseBox}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shrink::bench
