#include "cli/draw_options.h"

#include "cli/cli_error.h"
#include "filters/box_limits.h"

namespace shrink::cli {

DrawFile ReadDrawOptions(const DrawOptions& options, InputFiles& inputs) {
  if (options.digits != 0 && options.digits != 3 && options.digits != 5) {
    throw UsageError("--digits 应为 3 或 5，不是 " + std::to_string(options.digits));
  }
  if (options.file.empty()) throw UsageError("请用 --draws FILE 给出开奖数据文件");
  const std::string bytes =
      inputs.Read(options.file, BoxByteLimit(BoxKind::kList), "不是开奖数据文件");
  try {
    return ParseDraws(bytes, InputFiles::NameOf(options.file), options.digits);
  } catch (const DrawFileError& error) {
    throw InputError(error.what());
  }
}

std::optional<DrawHistory> HistoryOfOptions(const DrawOptions& options, const Panel& panel,
                                            InputFiles& inputs) {
  if (options.file.empty()) return std::nullopt;
  return HistoryOf(ReadDrawOptions(options, inputs).draws, panel.width);
}

}  // namespace shrink::cli
