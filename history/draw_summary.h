// What a draw file holds, in the words the draws command prints: how many
// draws of how many digits, the first and the last, the lines passed over,
// and each digit's current 遗漏 at each place.
#pragma once

#include <string>
#include <string_view>

#include "history/draw_file.h"
#include "history/draw_history.h"

namespace shrink {

// The name of each place of a `width`-digit draw, from the left: 百位 十位
// 个位, or 万位 千位 百位 十位 个位.
[[nodiscard]] std::string_view PlaceName(int width, int place);

// The summary as lines:
//   期数：2000
//   位数：3
//   首期：2011078
//   末期：2016288，开奖号 702
//   跳过：1 行，第一个是第 1 行：期号,日期,号码     (跳过：0 行 when none)
//   当前遗漏<TAB>0<TAB>1 … 9, then a row per place (百位<TAB>3<TAB>0 …)
// The file holds at least one draw.
[[nodiscard]] std::string DrawFileSummary(const DrawFile& file);

// Its 跳过 line: "跳过：1 行，第一个是第 1 行：期号,日期,号码", or "跳过：0 行".
[[nodiscard]] std::string SkippedLine(const DrawFile& file);

// The summary on one line, where draws are used:
// "2,000 期 · 2011078 至 2016288 · 上期 2016288 010 · 跳过 1 行" (no 跳过 when
// nothing was skipped). The file holds at least one draw.
[[nodiscard]] std::string DrawFileLine(const DrawFile& file);

// What the history conditions read, as their group's heading:
// "上期 2016288 期 010" (the draw as the panel's member).
[[nodiscard]] std::string LastDrawHeading(const DrawHistory& history);

}  // namespace shrink
