// The commands of the tool windows: intersect (后三交集工具, 后二交集工具),
// three-two (后三后二交集) and extract (提取后三后两位号码). Each reads its
// inputs as the tool's input boxes read pasted text and returns what it
// prints on standard output; a CliError is thrown before anything is printed.
#pragma once

#include <string>
#include <vector>

#include "cli/input_files.h"

namespace shrink::cli {

// The numbers every base lists, ascending and once each, and "计N注". Bases
// are last-three numbers, or last-two ones when `width` is 2.
[[nodiscard]] std::string IntersectCommand(const std::vector<std::string>& bases, int width,
                                           InputFiles& inputs);

// The numbers of the last-three base whose last two digits the last-two base
// lists, and "计：N注".
[[nodiscard]] std::string ThreeTwoCommand(const std::string& base, const std::string& twos,
                                          InputFiles& inputs);

// The distinct last two digits of the base, and "计：N注". The window shows
// the base rewritten as well; only the result is printed. An empty base is
// an InputError, where the window asks for one.
[[nodiscard]] std::string ExtractCommand(const std::string& base, InputFiles& inputs);

}  // namespace shrink::cli
