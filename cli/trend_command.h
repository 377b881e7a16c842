// numshrink-cli trend: the 走势图 of a draw file's last draws at a panel's
// places, as tab-separated rows and summary rows, or as one JSON object.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/trend_table.h"
#include "filters/panels.h"
#include "history/draw_file.h"

namespace shrink::cli {

struct TrendOptions {
  std::size_t last = kDefaultTrendLast;
  bool json = false;
};

// The chart of the last options.last draws of `draws` at `panel`'s places:
// TrendText, or with options.json the table as one JSON object.
[[nodiscard]] std::string TrendCommand(const Panel& panel, const DrawFile& draws,
                                       const TrendOptions& options);

}  // namespace shrink::cli
