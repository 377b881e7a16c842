// The summary the draws command prints, on a file worked by hand.
#include "history/draw_summary.h"

#include <gtest/gtest.h>

namespace shrink {
namespace {

TEST(DrawSummaryTest, SaysWhatTheFileHolds) {
  const DrawFile three = ParseDraws("开奖号码表\n2004003,126\n2004002,456\n2004001,123\n", "a.csv");
  EXPECT_EQ(DrawFileSummary(three),
            "期数：3\n"
            "位数：3\n"
            "首期：2004001\n"
            "末期：2004003，开奖号 126\n"
            "跳过：1 行，第一个是第 1 行：开奖号码表\n"
            "当前遗漏\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
            "百位\t3\t0\t3\t3\t1\t3\t3\t3\t3\t3\n"
            "十位\t3\t3\t0\t3\t3\t1\t3\t3\t3\t3\n"
            "个位\t3\t3\t3\t2\t3\t3\t0\t3\t3\t3\n");
}

TEST(DrawSummaryTest, NamesFivePlacesAndNoSkippedLine) {
  // The digits here are apart, separated by spaces, yet the last number is printed joined as
  // 00501. The 11-digit issue is kept as it stands. With no skipped line, the 跳过 line is only the
  // count, with no quoted line, and five places are named 万 to 个.
  const DrawFile five = ParseDraws("20160604101 9 2 8 8 2\n20160604102 0 0 5 0 1\n", "b.txt");
  EXPECT_EQ(DrawFileSummary(five),
            "期数：2\n"
            "位数：5\n"
            "首期：20160604101\n"
            "末期：20160604102，开奖号 00501\n"
            "跳过：0 行\n"
            "当前遗漏\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
            "万位\t0\t2\t2\t2\t2\t2\t2\t2\t2\t1\n"
            "千位\t0\t2\t1\t2\t2\t2\t2\t2\t2\t2\n"
            "百位\t2\t2\t2\t2\t2\t0\t2\t2\t1\t2\n"
            "十位\t0\t2\t2\t2\t2\t2\t2\t2\t1\t2\n"
            "个位\t2\t0\t1\t2\t2\t2\t2\t2\t2\t2\n");
}

TEST(DrawSummaryTest, OneLineWhereDrawsAreUsed) {
  std::string lines = "开奖号码表\n";
  // There are 2,000 draws from 1001 to 3000, and 3001 is then added as the newest, which gives
  // 2,001 in all. The count in the line is written with a thousands comma.
  for (int issue = 1001; issue <= 3000; ++issue) lines += std::to_string(issue) + ",7,0,2\n";
  const DrawFile file = ParseDraws(lines + "3001,0,1,0\n", "c.txt");
  EXPECT_EQ(DrawFileLine(file), "2,001 期 · 1001 至 3001 · 上期 3001 010 · 跳过 1 行");
  const DrawFile five = ParseDraws("20160604102 0 0 5 0 1\n", "b.txt");
  EXPECT_EQ(DrawFileLine(five), "1 期 · 20160604102 至 20160604102 · 上期 20160604102 00501");
  // With 2 the heading keeps only the last two digits of 00501, which is 01. With 3, the draw 010
  // is shown whole.
  EXPECT_EQ(LastDrawHeading(HistoryOf(five.draws, 2)), "上期 20160604102 期 01");
  EXPECT_EQ(LastDrawHeading(HistoryOf(file.draws, 3)), "上期 3001 期 010");
}

}  // namespace
}  // namespace shrink
