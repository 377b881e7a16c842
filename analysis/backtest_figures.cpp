#include "analysis/backtest_figures.h"

#include <cstdio>

namespace shrink {
namespace {

std::string Percent(double fraction) { return Fixed(fraction * 100, 1) + "%"; }

// Money in 元: whole amounts without decimals.
std::string Yuan(double amount) {
  const bool whole = amount == static_cast<double>(static_cast<long long>(amount));
  return Fixed(amount, whole ? 0 : 2) + " 元";
}

}  // namespace

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::vector<BacktestFigure> BacktestFigures(const BacktestReport& report) {
  const std::string tested = std::to_string(report.draws.size());
  return {
      {"命中", std::to_string(report.hits) + " / " + tested + " 期",
       "开奖号在当期缩水结果中的期数，与验证的期数"},
      {"命中率",
       Percent(report.hit_rate) + "（95% 区间 " + Percent(report.hit_rate_low) + " 至 " +
           Percent(report.hit_rate_high) + "）",
       "命中期数除以验证期数；区间是期数有限时真实命中率可能所在的范围（Wilson 95% 区间）"},
      {"随机期望", Fixed(report.expected_hits, 1) + " 期；" + ChanceVerdict(report),
       "每期随机选同样注数的号码，平均能命中的期数（各期注数之和除以 1000，后二除以 100）；"
       "它落在命中率的区间内，就是与随机相当"},
      {"总注数",
       std::to_string(report.total_count) + " 注（平均每期 " + Fixed(report.mean_count, 1) +
           " 注）",
       "各期缩水结果的注数之和"},
      {"成本", Yuan(report.cost), "总注数乘以每注 2 元"},
      {"奖金", "每中一期 " + Yuan(report.prize), "每命中一期所得的奖金"},
      {"返奖", Yuan(report.winnings), "命中期数乘以奖金"},
      {"返奖率", report.return_ratio ? Percent(*report.return_ratio) : "—（没有投注）",
       "返奖除以成本：低于 100% 即亏损"},
      {"最长连错",
       std::to_string(report.longest_miss_streak) + " 期（随机号码至少这么长的概率 " +
           Percent(report.p_longest_miss_streak) + "）",
       "连续不中的最多期数；概率按各期注数精确算出：每期随机选同样注数的号码，"
       "出现同样长或更长连错的概率"},
      {"当前连错", std::to_string(report.current_miss_streak) + " 期",
       "最近一期往前连续不中的期数"},
  };
}

std::string BacktestSummary(const BacktestReport& report) {
  return std::to_string(report.draws.size()) + " 期中 " + std::to_string(report.hits) +
         " 期，随机期望 " + Fixed(report.expected_hits, 1) + " 期";
}

}  // namespace shrink
