/*
 * Runs one seeded list of actions in this process: it generates them, narrows them to the kept
 * steps if any, then performs and checks each one under the watchdog while the step report follows
 * along. A Failure is caught and reported with the seed and step, and the run returns 1. A hang
 * leaves through the watchdog's callback with kHungExit. A passing run prints its throughput, the
 * driver's tally and the slowest actions.
 */
#include "tests/app/monkey/worker.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <utility>

#include "tests/app/monkey/actions.h"
#include "tests/app/monkey/driver.h"
#include "tests/app/monkey/scheme_files.h"
#include "tests/app/monkey/step_report.h"
#include "tests/app/monkey/thread_time.h"
#include "tests/app/monkey/watchdog.h"
#include "tests/support/qt/scratch_settings.h"

namespace shrink::monkey {
namespace {

// Longer than any action takes on this machine under the sanitizers, by far:
// an action that takes this long has stopped answering.
constexpr std::chrono::seconds kActionLimit(10);

// How many of the longest actions the summary names.
constexpr std::size_t kSlowestShown = 3;

}  // namespace

void QuietPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  // Only warnings that begin with one of these two prefixes are dropped; every other message, of
  // any type, is formatted with Qt's message pattern and written to standard error.
  if (type == QtWarningMsg && (message.startsWith(u"This plugin does not support") ||
                               message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR"))) {
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int RunWorker(const RunOptions& options) {
  const test_support::ScratchSettings settings;
  test_support::ScratchSettings::Clear();
  // options.seed must hold a value; dereferencing an empty optional is undefined.
  const std::uint64_t seed = *options.seed;
  const std::vector<Action> actions = GenerateActions(seed, options.actions);
  std::vector<std::size_t> steps(actions.size());
  std::iota(steps.begin(), steps.end(), std::size_t{0});
  // The actions are still generated for the full count, so a kept index names the same action it
  // did in the full run; only the listed steps run, in the order kept.
  if (options.keep) steps = *options.keep;

  StepReport report(options.report);
  const SchemeFolder schemes;
  if (!schemes.IsValid()) {
    std::fprintf(stderr, "numshrink monkey: no temporary folder for the scheme files\n");
    return 1;
  }
  // Runs on the watchdog's thread while this thread is stuck. _Exit skips destructors, including
  // the watchdog's own join, which could never finish from that thread; stderr is flushed first
  // because _Exit does not flush it.
  Watchdog watchdog(kActionLimit, [&](std::size_t step) {
    report.Hung(step);
    std::fprintf(stderr,
                 "numshrink monkey: seed %llu, step %zu (%s) or its check did not finish within "
                 "%lld s\n",
                 static_cast<unsigned long long>(seed), step, Describe(actions[step]).c_str(),
                 static_cast<long long>(kActionLimit.count()));
    std::fflush(stderr);
    std::_Exit(kHungExit);
  });

  QElapsedTimer clock;
  clock.start();
  // Declared outside the try so the catch can name the step that failed.
  std::size_t current = 0;
  std::map<std::string, std::size_t> tally;
  // The longest actions, longest first: (milliseconds, step), as the
  // watchdog counts them.
  std::vector<std::pair<long long, std::size_t>> slowest;
  try {
    Driver driver(schemes);
    // Made here, on the user-interface thread, so it times the same thread the watchdog's clock
    // does.
    ThreadClock action_clock;
    for (const std::size_t step : steps) {
      current = step;
      report.Step(step);
      watchdog.Arm(step);
      action_clock.Start();
      driver.Perform(actions[step]);
      const auto took =
          std::chrono::duration_cast<std::chrono::milliseconds>(action_clock.Elapsed()).count();
      watchdog.Disarm();
      // A pause is long on purpose.
      if (actions[step].kind != ActionKind::kPause) {
        slowest.emplace_back(took, step);
        // Pairs sort in descending order by time, then by step, and pop_back keeps the top three;
        // times 5, 9, 2 and 7 leave 9, 7 and 5.
        std::ranges::sort(slowest, std::greater<>());
        if (slowest.size() > kSlowestShown) slowest.pop_back();
      }
      // A check that hangs is the step's hang: reported with its replay,
      // not ended by ctest without one.
      watchdog.Arm(step);
      driver.Check();
      watchdog.Disarm();
    }
    tally = driver.Tally();
  } catch (const Failure& failure) {
    // A Failure thrown by Perform or Check leaves the watchdog armed; disarming it keeps the
    // report that follows from being timed as the step.
    watchdog.Disarm();
    report.Failed(current, failure.id);
    std::fprintf(stderr, "numshrink monkey: seed %llu, step %zu (%s): %s\n  %s\n",
                 static_cast<unsigned long long>(seed), current, Describe(actions[current]).c_str(),
                 failure.id.c_str(), failure.details.c_str());
    return 1;
  }
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
  report.Done(steps.size());
  std::printf(
      "numshrink monkey: seed %llu, %zu actions in %.1f s (%.1f actions/s), every check held\n",
      static_cast<unsigned long long>(seed), steps.size(), seconds,
      static_cast<double>(steps.size()) / std::max(seconds, 0.001));
  // The tally is a std::map, so its lines print in key order.
  for (const auto& [what, count] : tally) std::printf("  %8zu %s\n", count, what.c_str());
  std::printf("  the longest actions:\n");
  for (const auto& [took, step] : slowest) {
    std::printf("  %6lld ms #%zu %s\n", took, step, Describe(actions[step]).c_str());
  }
  return 0;
}

}  // namespace shrink::monkey
