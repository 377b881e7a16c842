/*
 * Builds the 走势图 table from a draw file and renders it as cells and tab-separated text. Trend
 * walks every draw to keep each place's omissions current, but adds rows and summary figures only
 * for the draws inside the window; mean and current omission and their chance are filled from the
 * finished rows. TrendHeading, TrendRowCells and TrendSummaryCells give the cells that TrendText
 * joins: heading first, then the rows, the summary rows and the chance note.
 */
#include "analysis/trend_table.h"

#include <algorithm>

#include "analysis/backtest.h"
#include "analysis/backtest_figures.h"
#include "history/draw_summary.h"

namespace shrink {
namespace {

// The panel's value-set family called `key`: the one home of 和值 and 形态.
const ValueSetFamily& FamilyOf(const Panel& panel, std::string_view key) {
  // The panel must hold a family keyed `key`: the iterator find_if returns is dereferenced as it
  // is.
  return *std::find_if(panel.value_sets.begin(), panel.value_sets.end(),
                       [key](const ValueSetFamily& family) { return family.key == key; });
}

template <typename T>
PerPlace<T> Zeros(std::size_t places) {
  return PerPlace<T>(places, std::array<T, 10>{});
}

// A chance as a player reads it: "72.9%", and "<0.1%" where one decimal
// would round it to nothing.
std::string ChanceText(double chance) {
  // E.g. 0.729 reads 72.9%, while 0.0004 would print 0.0% and so reads <0.1%.
  return chance < 0.0005 ? "<0.1%" : Fixed(chance * 100, 1) + "%";
}

}  // namespace

TrendTable Trend(const Panel& panel, std::span<const Draw> draws, std::size_t last) {
  const auto width = static_cast<std::size_t>(panel.width);
  TrendTable table;
  for (std::size_t place = 0; place < width; ++place) {
    table.places.push_back(PlaceName(panel.width, static_cast<int>(place)));
  }
  // E.g. 120 draws with last 50 show 50, from index 70; kAllTrendDraws gives every draw, from
  // index 0.
  const std::size_t shown = std::min(last, draws.size());
  const std::size_t first = draws.size() - shown;
  const ValueSetFamily& sums = FamilyOf(panel, "和值");
  const ValueSetFamily& forms = FamilyOf(panel, "形态");

  TrendSummary& summary = table.summary;
  summary.times = Zeros<int>(width);
  summary.max_omission = Zeros<int>(width);
  summary.mean_omission = Zeros<double>(width);
  summary.current_omission = Zeros<int>(width);
  summary.p_current = Zeros<double>(width);
  summary.expected_times = static_cast<double>(shown) * kPlaceDigitChance;

  // The draws before the window only move the omissions on, so that its
  // first rows count from the file's start.
  std::vector<PlaceOmissions> omissions(width, PlaceOmissions{});
  table.rows.reserve(shown);
  for (std::size_t index = 0; index < draws.size(); ++index) {
    const Draw& draw = draws[index];
    // The last `width` digits: draw 12345 at width 3 reads 345; each draw needs at least that many
    // digits.
    const std::string_view number =
        std::string_view(draw.digits).substr(draw.digits.size() - width);
    AddDraw(omissions, number);
    if (index < first) continue;

    const int member = DrawMember(draw, panel.width);
    // The row holds a copy of the omissions as they stand after this draw.
    TrendRow row{draw.issue, std::string(number), omissions, 0, 0, {}};
    // 和值's values are 0, 1, 2 …: a member's index is its sum.
    row.sum = sums.value_of(member);
    row.form = forms.values[static_cast<std::size_t>(forms.value_of(member))];
    const auto [low, high] = std::minmax_element(number.begin(), number.end());
    // Digit characters subtract like the digits: 358 gives 8 - 3 = 5.
    row.span = *high - *low;
    for (std::size_t place = 0; place < width; ++place) {
      ++summary.times[place][static_cast<std::size_t>(number[place] - '0')];
      for (std::size_t digit = 0; digit < 10; ++digit) {
        int& max = summary.max_omission[place][digit];
        // Only rows inside the window raise the maximum, so a longer omission before the window
        // does not show here.
        max = std::max(max, omissions[place][digit]);
      }
    }
    table.rows.push_back(std::move(row));
  }

  // With no row the summary keeps its zeros, and expected_times is 0 too, since shown is 0.
  if (table.rows.empty()) return table;
  for (std::size_t place = 0; place < width; ++place) {
    for (std::size_t digit = 0; digit < 10; ++digit) {
      const int times = summary.times[place][digit];
      const int current = table.rows.back().omissions[place][digit];
      // E.g. 50 draws shown and a digit seen 4 times: (50 - 4) / (4 + 1) = 9.2.
      summary.mean_omission[place][digit] =
          static_cast<double>(static_cast<int>(shown) - times) / (times + 1);
      summary.current_omission[place][digit] = current;
      summary.p_current[place][digit] = StayAwayChance(static_cast<std::size_t>(current));
    }
  }
  return table;
}

std::string DrawnCell(int digit) { return "[" + std::to_string(digit) + "]"; }

std::vector<std::string> TrendHeading(const TrendTable& table) {
  std::vector<std::string> heading{"期号", "开奖号"};
  for (const std::string_view place : table.places) {
    for (int digit = 0; digit < 10; ++digit)
      heading.push_back(std::string(place) + std::to_string(digit));
  }
  for (const char* column : {"和值", "跨度", "形态"}) heading.emplace_back(column);
  return heading;
}

std::vector<std::string> TrendRowCells(const TrendRow& row) {
  std::vector<std::string> cells{row.issue, row.number};
  for (const PlaceOmissions& place : row.omissions) {
    for (int digit = 0; digit < 10; ++digit) {
      const int omission = place[static_cast<std::size_t>(digit)];
      // An omission of 0 marks the digit drawn at that place in this row.
      cells.push_back(omission == 0 ? DrawnCell(digit) : std::to_string(omission));
    }
  }
  cells.push_back(std::to_string(row.sum));
  cells.push_back(std::to_string(row.span));
  cells.emplace_back(row.form);
  return cells;
}

std::array<std::vector<std::string>, kTrendSummaryRows.size()> TrendSummaryCells(
    const TrendSummary& summary) {
  std::array<std::vector<std::string>, kTrendSummaryRows.size()> rows;
  for (std::size_t place = 0; place < summary.times.size(); ++place) {
    for (std::size_t digit = 0; digit < 10; ++digit) {
      rows[0].push_back(std::to_string(summary.times[place][digit]));
      // The same expected count fills every digit's cell.
      rows[1].push_back(Fixed(summary.expected_times, 1));
      rows[2].push_back(std::to_string(summary.max_omission[place][digit]));
      rows[3].push_back(Fixed(summary.mean_omission[place][digit], 1));
      rows[4].push_back(std::to_string(summary.current_omission[place][digit]));
      rows[5].push_back(ChanceText(summary.p_current[place][digit]));
    }
  }
  return rows;
}

std::string TrendText(const TrendTable& table) {
  std::string text;
  // Cells parted by tabs, the line ended by a line break.
  const auto add_line = [&text](const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
      text += cell;
      text += '\t';
    }
    // Swaps the trailing tab for the line break; every line passed here has at least two cells, so
    // that tab exists.
    text.back() = '\n';
  };
  add_line(TrendHeading(table));
  for (const TrendRow& row : table.rows) add_line(TrendRowCells(row));
  const auto summary = TrendSummaryCells(table.summary);
  for (std::size_t i = 0; i < summary.size(); ++i) {
    // The name where the 期号 stands, nothing under 开奖号.
    std::vector<std::string> cells{std::string(kTrendSummaryRows[i].name), ""};
    cells.insert(cells.end(), summary[i].begin(), summary[i].end());
    add_line(cells);
  }
  // The note ends the text on a line of its own.
  text += kTrendChanceNote;
  text += '\n';
  return text;
}

}  // namespace shrink
