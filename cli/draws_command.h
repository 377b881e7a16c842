// The draws command: what a draw file holds, as numshrink reads it.
#pragma once

#include <string>

#include "cli/draw_options.h"
#include "cli/input_files.h"

namespace shrink::cli {

// 期数, 位数, 首期, 末期 with its number, the lines skipped, and the current
// 遗漏 of each digit at each place (DrawFileSummary).
[[nodiscard]] std::string DrawsCommand(const DrawOptions& options, InputFiles& inputs);

}  // namespace shrink::cli
