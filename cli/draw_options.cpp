/*
 * Validates --digits before any bytes are read, then parses the file. The parser's DrawFileError
 * is rethrown as an InputError with the same message, so every failure leaves as a CLI error.
 */
#include "cli/draw_options.h"

#include "cli/cli_error.h"
#include "numbers/quoted.h"

namespace shrink::cli {

void AddDigitsOption(CLI::App* command, DrawOptions& options) {
  command
      ->add_option("--digits", options.digits,
                   "开奖号码的位数：3（福彩3D、排列三）或 5（排列五、时时彩）；不给出时，"
                   "每个开奖行都能读作 5 位才是 5 位，否则是 3 位")
      ->type_name("3|5");
}

DrawFile LoadDraws(const DrawOptions& options, InputFiles& inputs) {
  int width = 0;
  if (options.digits) {
    if (*options.digits != "3" && *options.digits != "5") {
      throw UsageError("--digits 只能是 3 或 5，不是 " + Quoted(*options.digits));
    }
    // Width 0 leaves the digit count to the parser; "5" gives '5' - '0' = 5.
    width = options.digits->front() - '0';
  }
  const std::string bytes = inputs.Read(options.file, DrawFileByteLimit(), kDrawFileTooLong);
  try {
    return ParseDraws(bytes, InputFiles::NameOf(options.file), width);
  } catch (const DrawFileError& error) {
    throw InputError(error.what());
  }
}

}  // namespace shrink::cli
