// The 走势图: the last draws of a file one row each, with every digit's 遗漏
// at each of a panel's places after that draw, and per digit and place what
// the window's rows add up to. Each figure stands beside what chance gives,
// since a digit's chance in the next draw is the same however long it has
// been away.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filters/panels.h"
#include "history/draw_file.h"
#include "history/omissions.h"

namespace shrink {

// How many of the last draws the chart shows unless the user says otherwise.
inline constexpr std::size_t kDefaultTrendLast = 50;
// Every draw of the file.
inline constexpr std::size_t kAllTrendDraws = std::numeric_limits<std::size_t>::max();
// The windows a user picks from, the last one every draw (全部).
inline constexpr std::array<std::size_t, 5> kTrendLastChoices{30, 50, 100, 200, kAllTrendDraws};

// The note the chart carries under it, against reading a long 遗漏 as a
// digit being due.
inline constexpr std::string_view kTrendChanceNote =
    "每期每位每个数字开出的概率都是 10%，与它遗漏了多久无关";

struct TrendRow {
  std::string issue;   // 期号 as the file writes it
  std::string number;  // 开奖号: the draw's digits at the panel's places
  // Per place, each digit's 遗漏 after this draw: 0 for the digit drawn
  // there, counted from the file's first draw, not the window's.
  std::vector<PlaceOmissions> omissions;
  int sum = 0;            // 和值
  int span = 0;           // 跨度
  std::string_view form;  // 形态: 豹子 组三 组六, or 对子 非对子
};

// Per place (the panel's, from the left), a figure for each digit 0-9.
template <typename T>
using PerPlace = std::vector<std::array<T, 10>>;

struct TrendSummary {
  PerPlace<int> times;             // 出现次数 in the window
  PerPlace<int> max_omission;      // the largest 遗漏 the window's rows show
  PerPlace<double> mean_omission;  // (N - times) / (times + 1)
  PerPlace<int> current_omission;  // the last row's
  PerPlace<double> p_current;      // StayAwayChance of current_omission
  double expected_times = 0;       // 理论次数: N / 10
};

struct TrendTable {
  std::vector<std::string_view> places;  // 百位 十位 个位, or 十位 个位
  std::vector<TrendRow> rows;            // oldest first
  TrendSummary summary;
};

// The chart of the last `last` draws of `draws` (oldest first) at the panel's
// places, the last digits of each draw; all of them when there are fewer.
// No draw gives no row, and a summary of zeros.
[[nodiscard]] TrendTable Trend(const Panel& panel, std::span<const Draw> draws,
                               std::size_t last = kDefaultTrendLast);

// The summary's rows, in the order they follow the draws: a name and what
// it means, for a tooltip or a help text.
struct TrendSummaryRow {
  std::string_view name;
  std::string_view meaning;
};
inline constexpr std::array<TrendSummaryRow, 6> kTrendSummaryRows{{
    {"出现次数", "该数字在所示各期中于该位开出的次数"},
    {"理论次数", "所示期数乘以 10%：每期每位每个数字开出的概率都是 10%"},
    {"最大遗漏", "所示各期中该数字在该位遗漏的最多期数"},
    {"平均遗漏", "所示期数减出现次数，除以出现次数加一"},
    {"当前遗漏", "最近一期之后该数字在该位已连续多少期没有开出"},
    {"遗漏概率",
     "任一数字在某一位连续这么多期不开出的概率（0.9 的当前遗漏次方）；"
     "它不是下期开出的概率，下期开出的概率仍是 10%"},
}};

// A drawn digit's cell: the digit in brackets, "[7]", so that it never reads
// as a 遗漏.
[[nodiscard]] std::string DrawnCell(int digit);

// The chart's column headings: 期号 开奖号 百位0 … 个位9 和值 跨度 形态.
[[nodiscard]] std::vector<std::string> TrendHeading(const TrendTable& table);
// A draw's cells as shown and copied: 期号, 开奖号, ten per place (DrawnCell
// for the digit drawn, else its 遗漏), 和值, 跨度, 形态.
[[nodiscard]] std::vector<std::string> TrendRowCells(const TrendRow& row);
// The summary's cells in the order of kTrendSummaryRows, each ten per place:
// counts whole, 理论次数 and 平均遗漏 with one decimal, 遗漏概率 as "72.9%"
// ("<0.1%" below a twentieth of a percent).
[[nodiscard]] std::array<std::vector<std::string>, kTrendSummaryRows.size()> TrendSummaryCells(
    const TrendSummary& summary);

// The chart as text, cells parted by tabs, each line ended by a line break:
// the heading, a row per draw, each summary row with its name where the 期号
// stands and its cells under the digits' columns, then kTrendChanceNote.
// What the command line prints and the windows copy.
[[nodiscard]] std::string TrendText(const TrendTable& table);

}  // namespace shrink
