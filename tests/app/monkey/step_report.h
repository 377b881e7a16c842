// How a worker tells its supervisor how far it got: one small file that it
// rewrites before each step ("step 12"), and at the end ("done 20000"), on a
// failed check ("failed 12 <check>") or when the watchdog fires ("hung 12").
// A worker that crashes leaves "step N" behind, naming the step that
// crashed it.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace shrink::monkey {

class StepReport {
 public:
  // No file when `path` is empty.
  explicit StepReport(const QString& path);
  ~StepReport();
  StepReport(const StepReport&) = delete;
  StepReport& operator=(const StepReport&) = delete;

  void Step(std::size_t step);
  void Failed(std::size_t step, const std::string& check);
  // Safe from the watchdog's thread while the step runs on.
  void Hung(std::size_t step);
  void Done(std::size_t actions);

 private:
  void Write(const std::string& line);

  int fd_ = -1;
};

struct ReportedOutcome {
  enum class Kind { kNothing, kStep, kFailed, kHung, kDone };
  Kind kind = Kind::kNothing;
  std::size_t step = 0;
  std::string check;
};

[[nodiscard]] ReportedOutcome ReadReport(const QString& path);

}  // namespace shrink::monkey
