// The command line of numshrink_monkey:
//   numshrink_monkey [--actions N] [--seed S] [--keep LIST] [--shrink-minutes M]
// runs N actions (default 20000) drawn from seed S (default: a random seed,
// printed) in a worker process and, when one fails, shrinks the list and
// prints the shortest that still fails. --keep replays only the actions
// listed ("3,17,40-52"), as such a report gives them. The worker is the same
// program with --worker, --report FILE and --keep-file FILE.
#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shrink::monkey {

struct RunOptions {
  std::size_t actions = 20'000;
  std::optional<std::uint64_t> seed;
  // The actions to run, ascending; all of them when absent.
  std::optional<std::vector<std::size_t>> keep;
  int shrink_minutes = 20;
  bool worker = false;
  QString report;  // the worker's step file (step_report.h)
};

// The options, or the reason they are wrong.
struct ParsedOptions {
  RunOptions options;
  std::string error;
};
[[nodiscard]] ParsedOptions ParseOptions(const QStringList& arguments);

// "3,17,40-52" for {3, 17, 40, ..., 52}, and back.
[[nodiscard]] std::string FormatIndices(const std::vector<std::size_t>& indices);
[[nodiscard]] std::optional<std::vector<std::size_t>> ParseIndices(const QString& text);

}  // namespace shrink::monkey
