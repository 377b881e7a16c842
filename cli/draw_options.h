// The draw file a command reads (开奖数据) and --digits, which sets how many
// digits its draws have when the file alone would not say it right: the
// draws a backtest tests, or the history the history conditions read.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/input_files.h"
#include "filters/panels.h"
#include "history/draw_file.h"
#include "history/draw_history.h"

namespace shrink::cli {

struct DrawOptions {
  std::string file;                   // "-": standard input; empty: none given
  std::optional<std::string> digits;  // "3" or "5"; without it the file decides
};

// Adds --digits to `command`.
void AddDigitsOption(CLI::App* command, DrawOptions& options);

// The draws of the file the options name, read as a box reads a file (up to
// the same limit). Throws a UsageError when --digits is neither 3 nor 5, an
// InputError naming the file when it cannot be read or holds no draws to use.
[[nodiscard]] DrawFile LoadDraws(const DrawOptions& options, InputFiles& inputs);

// The history of every draw of the file the options name, for `panel`: the
// history conditions predict the draw after the file's last. None when no
// file is named.
[[nodiscard]] std::optional<DrawHistory> HistoryOfOptions(const DrawOptions& options,
                                                          const Panel& panel, InputFiles& inputs);

}  // namespace shrink::cli
