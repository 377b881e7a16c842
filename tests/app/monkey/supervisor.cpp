/*
 * Runs the monkey as a supervisor. Supervise starts this same program as a worker, and reads the
 * worker's step report to learn whether it passed, failed a check, hung or crashed. On a failure
 * it shrinks the actions up to the failing step. WorkerRunner carries the seed and a temporary
 * folder that every run shares; each run rewrites the report and keep files there, so runs must
 * not overlap.
 */
#include "tests/app/monkey/supervisor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <numeric>
#include <random>

#include "tests/app/monkey/actions.h"
#include "tests/app/monkey/shrink_actions.h"
#include "tests/app/monkey/step_report.h"
#include "tests/app/monkey/worker.h"

namespace shrink::monkey {
namespace {

using namespace Qt::StringLiterals;

struct Outcome {
  bool passed = false;
  // The step the report named; for a crash, the step that was under way.
  std::size_t step = 0;
  // What went wrong: the failed check, "hung" or "crashed"; a shorter list
  // reproduces the failure when it fails the same way.
  std::string failure;
};

class WorkerRunner {
 public:
  WorkerRunner(std::uint64_t seed, const QString& folder) : seed_(seed), folder_(folder) {}

  // Runs the first `count` actions, or those of `keep`; `show` lets the
  // worker's output through.
  Outcome Run(std::size_t count, const std::vector<std::size_t>* keep, bool show) const {
    const QString report = folder_ + u"/report"_s;
    // Removed first, so a worker that dies before writing leaves no report and reads as kNothing,
    // never as an earlier run's line.
    QFile::remove(report);
    QStringList arguments{
        u"--worker"_s, u"--seed"_s, QString::number(seed_), u"--actions"_s, QString::number(count),
        u"--report"_s, report};
    if (keep != nullptr) {
      const QString keep_file = folder_ + u"/keep"_s;
      QFile file(keep_file);
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {false, 0, "no keep file"};
      file.write(QByteArray::fromStdString(FormatIndices(*keep)));
      file.close();
      arguments << u"--keep-file"_s << keep_file;
    }
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An existing QT_QPA_PLATFORM is kept; otherwise the worker runs offscreen and needs no
    // display.
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
      environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    worker.setProcessEnvironment(environment);
    if (show) {
      worker.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
      worker.setStandardOutputFile(QProcess::nullDevice());
      worker.setStandardErrorFile(QProcess::nullDevice());
    }
    worker.start(QCoreApplication::applicationFilePath(), arguments);
    // Each action and each check after it has its watchdog; the start and
    // the end get generous room of their own.
    const std::size_t actions = keep != nullptr ? keep->size() : count;
    // 120 s plus 10 s per action, capped at 2,000,000,000 ms to fit an int: 100 actions allow
    // 1,120,000 ms.
    const int deadline_ms =
        static_cast<int>(std::min<std::size_t>(120'000 + actions * 10'000, 2'000'000'000));
    const bool finished = worker.waitForFinished(deadline_ms);
    if (!finished) {
      worker.kill();
      // The wait after the kill lets the process end before its report is read.
      worker.waitForFinished(10'000);
    }
    const ReportedOutcome reported = ReadReport(report);
    Outcome outcome{false, reported.step, {}};
    // A timeout counts as hung whatever the report says. A pass needs "done", a normal exit and
    // code 0; anything else, including a report still at "step N", counts as a crash.
    if (!finished || reported.kind == ReportedOutcome::Kind::kHung) {
      outcome.failure = "hung";
    } else if (reported.kind == ReportedOutcome::Kind::kFailed) {
      outcome.failure = "failed " + reported.check;
    } else if (reported.kind == ReportedOutcome::Kind::kDone &&
               worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0) {
      outcome.passed = true;
    } else {
      outcome.failure = "crashed";
    }
    return outcome;
  }

 private:
  std::uint64_t seed_;
  QString folder_;
};

}  // namespace

int Supervise(RunOptions options) {
  // std::random_device yields unsigned int, so two draws are combined into one 64-bit seed when
  // none is given.
  const std::uint64_t seed =
      options.seed.value_or(std::random_device{}() * 0x100000000ull + std::random_device{}());
  std::printf("numshrink monkey: seed %llu, %zu actions%s\n", static_cast<unsigned long long>(seed),
              options.keep ? options.keep->size() : options.actions, options.keep ? " (kept)" : "");
  std::fflush(stdout);
  const QTemporaryDir folder;
  const WorkerRunner runner(seed, folder.path());
  const std::vector<std::size_t>* keep = options.keep ? &*options.keep : nullptr;
  const Outcome outcome = runner.Run(options.actions, keep, true);
  if (outcome.passed) return 0;

  // Actions are generated again from the seed only up to the failing step, which covers it and
  // every index in the failing list.
  const std::vector<Action> actions = GenerateActions(seed, outcome.step + 1);
  std::printf("numshrink monkey: seed %llu %s at step %zu: %s\n",
              static_cast<unsigned long long>(seed), outcome.failure.c_str(), outcome.step,
              Describe(actions[outcome.step]).c_str());
  std::printf("numshrink monkey: shrinking the %zu actions up to it (at most %d minutes)\n",
              outcome.step + 1, options.shrink_minutes);
  std::fflush(stdout);

  std::vector<std::size_t> failing;
  // Kept indices past the failing step are dropped, since the failure came before them.
  if (keep != nullptr) {
    for (const std::size_t step : *keep) {
      if (step <= outcome.step) failing.push_back(step);
    }
  } else {
    failing.resize(outcome.step + 1);
    std::iota(failing.begin(), failing.end(), std::size_t{0});
  }
  const auto still_fails = [&](const std::vector<std::size_t>& candidate) {
    // Every replay draws up to the same step, so an index names the same action in each candidate;
    // a candidate counts only if it fails with the same failure text, so shrinking cannot drift to
    // a different fault.
    const Outcome replayed = runner.Run(outcome.step + 1, &candidate, false);
    return !replayed.passed && replayed.failure == outcome.failure;
  };
  const auto tried = [](const std::vector<std::size_t>& candidate, bool failed) {
    if (failed) std::printf("  %zu actions still fail\n", candidate.size());
    std::fflush(stdout);
  };
  const std::vector<std::size_t> shortest =
      ShrinkActions(failing, still_fails, std::chrono::minutes(options.shrink_minutes), tried);

  std::printf("numshrink monkey: seed %llu: these %zu of the %zu actions fail the same way (%s):\n",
              static_cast<unsigned long long>(seed), shortest.size(), outcome.step + 1,
              outcome.failure.c_str());
  for (const std::size_t step : shortest)
    std::printf("  #%zu %s\n", step, Describe(actions[step]).c_str());
  std::printf("numshrink monkey: replay with: %s --seed %llu --keep %s\n",
              QCoreApplication::applicationFilePath().toLocal8Bit().constData(),
              static_cast<unsigned long long>(seed), FormatIndices(shortest).c_str());
  std::fflush(stdout);
  // Once more with the worker's own words on what failed.
  runner.Run(outcome.step + 1, &shortest, true);
  return 1;
}

}  // namespace shrink::monkey
