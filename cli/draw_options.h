// The draws a command reads with --draws FILE [--digits 3|5]: the history
// its conditions read, or the draws a backtest tests.
#pragma once

#include <optional>
#include <string>

#include "cli/input_files.h"
#include "filters/panels.h"
#include "history/draw_file.h"
#include "history/draw_history.h"

namespace shrink::cli {

struct DrawOptions {
  std::string file;  // a draw file, "-", or empty for none
  int digits = 0;    // 0: the file's own; 3 or 5
};

// The draw file the options name. Throws an InputError for a file that
// cannot be read or holds no draws, a UsageError when --digits is neither 3 nor 5.
[[nodiscard]] DrawFile ReadDrawOptions(const DrawOptions& options, InputFiles& inputs);

// The history of every draw of the file the options name, for `panel`;
// none when they name no file.
[[nodiscard]] std::optional<DrawHistory> HistoryOfOptions(const DrawOptions& options,
                                                          const Panel& panel, InputFiles& inputs);

}  // namespace shrink::cli
