// How a command fails: a message for standard error and the exit status a
// script can tell apart, 1 for input that cannot be used (a refused text or
// scheme, a file that cannot be read or written) and 2 for a command line
// that does not say what to do.
#pragma once

#include <stdexcept>
#include <string>

namespace shrink::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

class CliError : public std::runtime_error {
 public:
  CliError(int exit_code, const std::string& message)
      : std::runtime_error(message), exit_code_(exit_code) {}
  [[nodiscard]] int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

// A refused text or file: exit 1.
[[nodiscard]] inline CliError InputError(const std::string& message) {
  return CliError(kExitBadInput, message);
}
// A command line that does not say what to do: exit 2.
[[nodiscard]] inline CliError UsageError(const std::string& message) {
  return CliError(kExitUsage, message);
}

}  // namespace shrink::cli
