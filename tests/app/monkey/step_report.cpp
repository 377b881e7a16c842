/*
 * StepReport keeps one file holding only the latest line, written over the previous one at offset
 * 0. ReadReport parses that line back into a kind, a step and an optional check. A line has the
 * form "kind step [check]". A missing file, or a line with no space, reads as kNothing with step
 * 0.
 */
#include "tests/app/monkey/step_report.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>

namespace shrink::monkey {

StepReport::StepReport(const QString& path) {
  if (!path.isEmpty()) {
    // O_TRUNC drops whatever an earlier worker left, and a failed open leaves fd_ at -1, so every
    // later write is skipped.
    fd_ =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
}

StepReport::~StepReport() {
  if (fd_ >= 0) ::close(fd_);
}

void StepReport::Step(std::size_t step) { Write("step " + std::to_string(step) + "\n"); }

void StepReport::Failed(std::size_t step, const std::string& check) {
  Write("failed " + std::to_string(step) + " " + check + "\n");
}

void StepReport::Hung(std::size_t step) { Write("hung " + std::to_string(step) + "\n"); }

void StepReport::Done(std::size_t actions) { Write("done " + std::to_string(actions) + "\n"); }

void StepReport::Write(const std::string& line) {
  if (fd_ < 0) return;
  // In place, so that a crash in the next step leaves this line whole.
  if (::ftruncate(fd_, 0) != 0) return;
  // pwrite at offset 0 does not depend on the file offset, so each line starts at the beginning
  // after the truncate; a short or failed write is not retried.
  [[maybe_unused]] const ssize_t written = ::pwrite(fd_, line.data(), line.size(), 0);
}

ReportedOutcome ReadReport(const QString& path) {
  QFile file(path);
  ReportedOutcome outcome;
  if (!file.open(QIODevice::ReadOnly)) return outcome;
  const QString line = QString::fromUtf8(file.readAll()).trimmed();
  const qsizetype first = line.indexOf(u' ');
  if (first < 0) return outcome;
  const QString kind = line.left(first);
  const qsizetype second = line.indexOf(u' ', first + 1);
  // For "failed 12 check text" the step is 12 and the check is "check text", spaces included; with
  // no second space, the step runs to the end of the line.
  outcome.step = line.mid(first + 1, second < 0 ? -1 : second - first - 1).toULongLong();
  if (second >= 0) outcome.check = line.mid(second + 1).toStdString();
  // An unknown first word keeps kNothing, while step and check are still filled in.
  if (kind == u"step") {
    outcome.kind = ReportedOutcome::Kind::kStep;
  } else if (kind == u"failed") {
    outcome.kind = ReportedOutcome::Kind::kFailed;
  } else if (kind == u"hung") {
    outcome.kind = ReportedOutcome::Kind::kHung;
  } else if (kind == u"done") {
    outcome.kind = ReportedOutcome::Kind::kDone;
  }
  return outcome;
}

}  // namespace shrink::monkey
