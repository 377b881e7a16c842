// CLI11's parse errors in the program's own language: the command line
// speaks Chinese like the engine's refusals, and names options, arguments
// and commands as they are typed.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace shrink::cli {

// Sets the words of `app`'s --help (headings, the help flag) in Chinese; call
// before its subcommands are added, which inherit them.
void SpeakChinese(CLI::App& app);

// Checks the value of an option that counts something (--last): a whole
// number from 1 in decimal digits, that the count can hold. CLI11 alone
// would take "-1" as the largest count and "010" as eight. A refusal reads
// as UsageMessage words it.
[[nodiscard]] CLI::Validator CountValidator();

// What a usage error CLI11 found says, in Chinese: a missing command, a
// missing argument or value, an argument not expected, a value that is not a
// number or not a count, a count too large. Anything else keeps CLI11's words after a Chinese
// heading.
[[nodiscard]] std::string UsageMessage(const CLI::ParseError& error);

}  // namespace shrink::cli
