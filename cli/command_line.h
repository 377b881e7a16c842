// numshrink-cli's commands and options: what each command takes, its
// --help, and the exit status of a run. The program's main() is this
// function over the process's own streams; tests call it in-process too.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace shrink::cli {

// Runs the command `args` names (the arguments after the program's name),
// reading "-" from `in`. The result goes to `out`, and only after the whole
// command succeeded; a message naming what is wrong goes to `err`. Returns
// 0, 1 for input that cannot be used, or 2 for a usage error.
[[nodiscard]] int RunCommandLine(std::span<const std::string> args, std::istream& in,
                                 std::ostream& out, std::ostream& err);

}  // namespace shrink::cli
