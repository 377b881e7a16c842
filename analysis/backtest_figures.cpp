/*
 * Turns a BacktestReport into the text every front end shows. A fixed table of figure names and
 * meanings is paired by index with values built from the report. Helpers give the rows of tested
 * draws, the chart's labels, and the note shown when a requested test length is cut. Fixed is the
 * one number formatter they all use.
 */
#include "analysis/backtest_figures.h"

#include <array>
#include <cstdio>

namespace shrink {
namespace {

// A fraction as a percent with one decimal: 0.31 gives "31.0%".
std::string Percent(double fraction) { return Fixed(fraction * 100, 1) + "%"; }

// Money in 元: whole amounts without decimals.
std::string Yuan(double amount) {
  // The amount counts as whole when it survives a round trip through long long: 200 prints as "200
  // 元" and 12.5 as "12.50 元".
  const bool whole = amount == static_cast<double>(static_cast<long long>(amount));
  return Fixed(amount, whole ? 0 : 2) + " 元";
}

}  // namespace

std::string Fixed(double value, int decimals) {
  char text[64];
  // The precision is passed as the `*` argument, so decimals sets the digits after the point.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

namespace {

// Each figure's name and meaning, in the order the values follow.
struct FigureName {
  std::string_view name;
  std::string_view meaning;
};
// This order is the order of the values in BacktestFigures; changing one means changing the other.
constexpr std::array<FigureName, 10> kFigureNames{{
    {"命中", "开奖号在当期缩水结果中的期数，与验证的期数"},
    {"命中率", "命中期数除以验证期数；区间是期数有限时真实命中率可能所在的范围（Wilson 95% 区间）"},
    {"随机期望",
     "每期随机选同样注数的号码，平均能命中的期数（各期注数之和除以 1000，后二除以 100）；"
     "它落在命中率的区间内，就是与随机相当"},
    {"总注数", "各期缩水结果的注数之和"},
    {"成本", "总注数乘以每注 2 元"},
    {"奖金", "每命中一期所得的奖金"},
    {"返奖", "命中期数乘以奖金"},
    {"返奖率", "返奖除以成本：低于 100% 即亏损"},
    {"最长连错",
     "连续不中的最多期数；概率按各期注数精确算出：每期随机选同样注数的号码，"
     "出现同样长或更长连错的概率"},
    {"当前连错", "最近一期往前连续不中的期数"},
}};

}  // namespace

std::vector<std::string_view> BacktestFigureNames() {
  std::vector<std::string_view> names;
  for (const FigureName& figure : kFigureNames) names.push_back(figure.name);
  return names;
}

std::vector<BacktestFigure> BacktestFigures(const BacktestReport& report) {
  const std::string tested = std::to_string(report.draws.size());
  // Sized by kFigureNames, so the value at index i belongs to name i.
  const std::array<std::string, kFigureNames.size()> values{
      std::to_string(report.hits) + " / " + tested + " 期",
      Percent(report.hit_rate) + "（95% 区间 " + Percent(report.hit_rate_low) + " 至 " +
          Percent(report.hit_rate_high) + "）",
      Fixed(report.expected_hits, 1) + " 期；" + ChanceVerdict(report),
      std::to_string(report.total_count) + " 注（平均每期 " + Fixed(report.mean_count, 1) + " 注）",
      Yuan(report.cost),
      "每中一期 " + Yuan(report.prize),
      Yuan(report.winnings),
      report.return_ratio ? Percent(*report.return_ratio) : "—（没有投注）",
      std::to_string(report.longest_miss_streak) + " 期（随机号码至少这么长的概率 " +
          Percent(report.p_longest_miss_streak) + "）",
      std::to_string(report.current_miss_streak) + " 期",
  };
  std::vector<BacktestFigure> figures;
  for (std::size_t i = 0; i < kFigureNames.size(); ++i) {
    figures.push_back({kFigureNames[i].name, values[i], kFigureNames[i].meaning});
  }
  return figures;
}

std::string_view HitMark(bool hit) { return hit ? "中" : "错"; }

std::array<std::string, 4> TestedDrawCells(const TestedDraw& draw) {
  return {draw.issue, draw.number, std::to_string(draw.count), std::string(HitMark(draw.hit))};
}

std::string TestedDrawsText(std::span<const TestedDraw> draws) {
  // Cells parted by tabs, the line ended by a line break.
  const auto line = [](const auto& cells) {
    std::string text;
    for (const auto& cell : cells) text += std::string(cell) + "\t";
    // The last cell's tab becomes the line break; every row here has four cells, so text is never
    // empty at this point.
    text.back() = '\n';
    return text;
  };
  std::string text = line(kTestedDrawColumns);
  for (const TestedDraw& draw : draws) text += line(TestedDrawCells(draw));
  return text;
}

std::string TestedDrawTip(const TestedDraw& draw) {
  return draw.issue + " 期 · 开奖号 " + draw.number + " · " + std::to_string(draw.count) +
         " 注 · " + std::string(HitMark(draw.hit));
}

std::string MeanCountLabel(double mean_count) { return "平均 " + Fixed(mean_count, 1) + " 注"; }

std::string BacktestSummary(const BacktestReport& report) {
  return std::to_string(report.draws.size()) + " 期中 " + std::to_string(report.hits) +
         " 期，随机期望 " + Fixed(report.expected_hits, 1) + " 期";
}

std::string BacktestLastCutNote(std::size_t wanted, std::size_t draws) {
  const std::size_t largest = LargestBacktestLast(draws);
  // There is no note when the file can test nothing, because Backtest refuses that case with its
  // own message. Example: wanted 100000 with 7313 draws gives largest 7312 and a note to test
  // 7312.
  if (largest == 0 || wanted <= largest) return {};
  const std::string most = std::to_string(largest);
  return "验证期数 " + std::to_string(wanted) + " 超过最多的 " + most + " 期，按 " + most +
         " 期验证";
}

}  // namespace shrink
