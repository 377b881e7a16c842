// numshrink-cli: the engine's runs, statistics, checks, tolerant runs and
// tools on the command line.
#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/command_line.h"
#include "numbers/system_reason.h"

int main(int argc, char** argv) {
  // Past a file-size limit a write then fails with an error the save reports,
  // instead of the signal ending the program with a half-written file.
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = shrink::cli::RunCommandLine(args, std::cin, std::cout, std::cerr);
  // A result that cannot be written (a full disk, a closed pipe) is a failure.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "numshrink-cli: 无法写入标准输出：" << shrink::SystemReason(errno) << "\n";
    return status == shrink::cli::kExitSuccess ? shrink::cli::kExitBadInput : status;
  }
  return status;
}
