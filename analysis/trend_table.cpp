#include "analysis/trend_table.h"

#include <algorithm>

#include "analysis/backtest.h"
#include "analysis/backtest_figures.h"
#include "history/draw_summary.h"

namespace shrink {
namespace {

// The panel's value-set family called `key`: the one home of 和值 and 形态.
const ValueSetFamily& FamilyOf(const Panel& panel, std::string_view key) {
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
  return chance < 0.0005 ? "<0.1%" : Fixed(chance * 100, 1) + "%";
}

}  // namespace

TrendTable Trend(const Panel& panel, std::span<const Draw> draws, std::size_t last) {
  const auto width = static_cast<std::size_t>(panel.width);
  TrendTable table;
  for (std::size_t place = 0; place < width; ++place) {
    table.places.push_back(PlaceName(panel.width, static_cast<int>(place)));
  }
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
    const std::string_view number =
        std::string_view(draw.digits).substr(draw.digits.size() - width);
    AddDraw(omissions, number);
    if (index < first) continue;

    const int member = DrawMember(draw, panel.width);
    TrendRow row{draw.issue, std::string(number), omissions, 0, 0, {}};
    // 和值's values are 0, 1, 2 …: a member's index is its sum.
    row.sum = sums.value_of(member);
    row.form = forms.values[static_cast<std::size_t>(forms.value_of(member))];
    const auto [low, high] = std::minmax_element(number.begin(), number.end());
    row.span = *high - *low;
    for (std::size_t place = 0; place < width; ++place) {
      ++summary.times[place][static_cast<std::size_t>(number[place] - '0')];
      for (std::size_t digit = 0; digit < 10; ++digit) {
        int& max = summary.max_omission[place][digit];
        max = std::max(max, omissions[place][digit]);
      }
    }
    table.rows.push_back(std::move(row));
  }

  if (table.rows.empty()) return table;
  for (std::size_t place = 0; place < width; ++place) {
    for (std::size_t digit = 0; digit < 10; ++digit) {
      const int times = summary.times[place][digit];
      const int current = table.rows.back().omissions[place][digit];
      summary.mean_omission[place][digit] =
          static_cast<double>(static_cast<int>(shown) - times) / (times + 1);
      summary.current_omission[place][digit] = current;
      summary.p_current[place][digit] = StayAwayChance(static_cast<std::size_t>(current));
    }
  }
  return table;
}

std::string DrawnCell(int digit) { return "[" + std::to_string(digit) + "]"; }

std::string TrendText(const TrendTable& table) {
  std::string text = "期号\t开奖号";
  for (const std::string_view place : table.places) {
    for (int digit = 0; digit < 10; ++digit) {
      text += "\t" + std::string(place) + std::to_string(digit);
    }
  }
  text += "\t和值\t跨度\t形态\n";

  for (const TrendRow& row : table.rows) {
    text += row.issue + "\t" + row.number;
    for (const PlaceOmissions& place : row.omissions) {
      for (int digit = 0; digit < 10; ++digit) {
        const int omission = place[static_cast<std::size_t>(digit)];
        text += "\t" + (omission == 0 ? DrawnCell(digit) : std::to_string(omission));
      }
    }
    text += "\t" + std::to_string(row.sum) + "\t" + std::to_string(row.span) + "\t" +
            std::string(row.form) + "\n";
  }

  // Each summary row under the digits' columns, its name where the 期号 stands.
  const TrendSummary& summary = table.summary;
  const auto add_row = [&text, &table](std::string_view name, const auto& cell) {
    text += std::string(name) + "\t";
    for (std::size_t place = 0; place < table.places.size(); ++place) {
      for (std::size_t digit = 0; digit < 10; ++digit) text += "\t" + cell(place, digit);
    }
    text += "\n";
  };
  const auto whole = [](const PerPlace<int>& values) {
    return [&values](std::size_t place, std::size_t digit) {
      return std::to_string(values[place][digit]);
    };
  };
  add_row(kTrendSummaryRows[0].name, whole(summary.times));
  add_row(kTrendSummaryRows[1].name,
          [&summary](std::size_t, std::size_t) { return Fixed(summary.expected_times, 1); });
  add_row(kTrendSummaryRows[2].name, whole(summary.max_omission));
  add_row(kTrendSummaryRows[3].name, [&summary](std::size_t place, std::size_t digit) {
    return Fixed(summary.mean_omission[place][digit], 1);
  });
  add_row(kTrendSummaryRows[4].name, whole(summary.current_omission));
  add_row(kTrendSummaryRows[5].name, [&summary](std::size_t place, std::size_t digit) {
    return ChanceText(summary.p_current[place][digit]);
  });
  text += std::string(kTrendChanceNote) + "\n";
  return text;
}

}  // namespace shrink
