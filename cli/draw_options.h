// The draw file a command reads (开奖数据) and --digits, which sets how many
// digits its draws have when the file alone would not say it right.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/input_files.h"
#include "history/draw_file.h"

namespace shrink::cli {

struct DrawOptions {
  std::string file;                   // "-": standard input
  std::optional<std::string> digits;  // "3" or "5"; without it the file decides
};

// Adds --digits to `command`.
void AddDigitsOption(CLI::App* command, DrawOptions& options);

// The draws of the file the options name, read as a box reads a file (up to
// the same limit). Throws a UsageError when --digits is neither 3 nor 5, an
// InputError naming the file when it cannot be read or holds no draws to use.
[[nodiscard]] DrawFile LoadDraws(const DrawOptions& options, InputFiles& inputs);

}  // namespace shrink::cli
