// The 走势图 worked by hand over a small file, and against a direct scan of
// random files.
#include "analysis/trend_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "history/omissions.h"
#include "tests/support/made_draws.h"

namespace shrink {
namespace {

using test_support::MadeDraws;

// 14 draws of three digits, of which the 后二 chart shows the last 12. At
// 十位: 0 never stands there, 5 only before the window, 3 in the window's
// first and last rows. At 个位, 0's and 9's 遗漏 began before the window.
const std::vector<std::string> kFourteen = {"750", "719", "739", "710", "711", "722", "719",
                                            "710", "729", "710", "714", "722", "719", "730"};

// The 后二 chart keeps the last two digits of each draw and shows the last 12 of the 14 draws. Its
// rows are therefore draws 3 to 14, with issues running from 1003.
TEST(TrendTableTest, EveryCellOfATwelveDrawWindowByHand) {
  const TrendTable table = Trend(kLastTwoPanel, MadeDraws(kFourteen), 12);
  EXPECT_EQ(table.places, (std::vector<std::string_view>{"十位", "个位"}));

  // One expected row holds ten 遗漏 counts per place, indexed by digit, for both places. Then come
  // the sum and span of the two digits, and 对子 when they are equal.
  struct Row {
    const char* number;
    std::array<PlaceOmissions, 2> omissions;
    int sum;
    int span;
    std::string_view form;
  };
  // A 遗漏 counts the draws since the digit last stood at that place, and is 0 in the draw where it
  // stands. It counts from the file's first draw, not the window's. In row 1, "39" from 739, 十位 1
  // is 1 because 719 came just before, and 十位 0, never seen, is 3, the draws so far.
  const std::array<Row, 12> expected{{
      {"39", {{{3, 1, 3, 0, 3, 2, 3, 3, 3, 3}, {2, 3, 3, 3, 3, 3, 3, 3, 3, 0}}}, 12, 6, "非对子"},
      {"10", {{{4, 0, 4, 1, 4, 3, 4, 4, 4, 4}, {0, 4, 4, 4, 4, 4, 4, 4, 4, 1}}}, 1, 1, "非对子"},
      {"11", {{{5, 0, 5, 2, 5, 4, 5, 5, 5, 5}, {1, 0, 5, 5, 5, 5, 5, 5, 5, 2}}}, 2, 0, "对子"},
      {"22", {{{6, 1, 0, 3, 6, 5, 6, 6, 6, 6}, {2, 1, 0, 6, 6, 6, 6, 6, 6, 3}}}, 4, 0, "对子"},
      {"19", {{{7, 0, 1, 4, 7, 6, 7, 7, 7, 7}, {3, 2, 1, 7, 7, 7, 7, 7, 7, 0}}}, 10, 8, "非对子"},
      {"10", {{{8, 0, 2, 5, 8, 7, 8, 8, 8, 8}, {0, 3, 2, 8, 8, 8, 8, 8, 8, 1}}}, 1, 1, "非对子"},
      {"29", {{{9, 1, 0, 6, 9, 8, 9, 9, 9, 9}, {1, 4, 3, 9, 9, 9, 9, 9, 9, 0}}}, 11, 7, "非对子"},
      {"10",
       {{{10, 0, 1, 7, 10, 9, 10, 10, 10, 10}, {0, 5, 4, 10, 10, 10, 10, 10, 10, 1}}},
       1,
       1,
       "非对子"},
      {"14",
       {{{11, 0, 2, 8, 11, 10, 11, 11, 11, 11}, {1, 6, 5, 11, 0, 11, 11, 11, 11, 2}}},
       5,
       3,
       "非对子"},
      {"22",
       {{{12, 1, 0, 9, 12, 11, 12, 12, 12, 12}, {2, 7, 0, 12, 1, 12, 12, 12, 12, 3}}},
       4,
       0,
       "对子"},
      {"19",
       {{{13, 0, 1, 10, 13, 12, 13, 13, 13, 13}, {3, 8, 1, 13, 2, 13, 13, 13, 13, 0}}},
       10,
       8,
       "非对子"},
      {"30",
       {{{14, 1, 2, 0, 14, 13, 14, 14, 14, 14}, {0, 9, 2, 14, 3, 14, 14, 14, 14, 1}}},
       3,
       3,
       "非对子"},
  }};
  // Rows run oldest first.
  ASSERT_EQ(table.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TrendRow& row = table.rows[i];
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(row.issue, std::to_string(1003 + i));
    EXPECT_EQ(row.number, expected[i].number);
    EXPECT_EQ(row.omissions, (std::vector<PlaceOmissions>(expected[i].omissions.begin(),
                                                          expected[i].omissions.end())));
    EXPECT_EQ(row.sum, expected[i].sum);
    EXPECT_EQ(row.span, expected[i].span);
    EXPECT_EQ(row.form, expected[i].form);
  }

  const TrendSummary& summary = table.summary;
  // `times` counts only the window's 12 rows: 十位 1 stands in 7 of them.
  EXPECT_EQ(summary.times,
            (PerPlace<int>{{0, 7, 3, 2, 0, 0, 0, 0, 0, 0}, {4, 1, 2, 0, 1, 0, 0, 0, 0, 4}}));
  // max_omission is the largest 遗漏 over the window's rows, and current_omission is the last row's.
  EXPECT_EQ(summary.max_omission, (PerPlace<int>{{14, 1, 5, 10, 14, 13, 14, 14, 14, 14},
                                                 {3, 9, 5, 14, 10, 14, 14, 14, 14, 3}}));
  EXPECT_EQ(summary.current_omission, (PerPlace<int>{{14, 1, 2, 0, 14, 13, 14, 14, 14, 14},
                                                     {0, 9, 2, 14, 3, 14, 14, 14, 14, 1}}));
  // Expected times is the window's rows over ten: 12 / 10 = 1.2.
  EXPECT_DOUBLE_EQ(summary.expected_times, 1.2);
  // (12 - times) / (times + 1).
  EXPECT_DOUBLE_EQ(summary.mean_omission[0][0], 12);
  // 十位 1 stood 7 times, so its mean omission is (12 - 7) / 8.
  EXPECT_DOUBLE_EQ(summary.mean_omission[0][1], 5.0 / 8);
  EXPECT_DOUBLE_EQ(summary.mean_omission[0][2], 9.0 / 4);
  EXPECT_DOUBLE_EQ(summary.mean_omission[0][3], 10.0 / 3);
  EXPECT_DOUBLE_EQ(summary.mean_omission[1][0], 8.0 / 5);
  // p_current is 0.9 raised to the current 遗漏. 十位 3 stood in the last draw, so it is 0.9^0 = 1; 个位
  // 9 has missed one draw, so it is 0.9.
  EXPECT_DOUBLE_EQ(summary.p_current[0][3], 1);
  EXPECT_DOUBLE_EQ(summary.p_current[1][9], 0.9);
  EXPECT_NEAR(summary.p_current[0][5], std::pow(0.9, 13), 1e-15);
}

TEST(TrendTableTest, TheTextAsTheCommandPrintsItAndTheWindowsCopyIt) {
  // A window of 2 over 750 719 739 shows 719 and 739 as rows 1002 and 1003.
  const TrendTable table = Trend(kLastTwoPanel, MadeDraws({"750", "719", "739"}), 2);
  const std::string digits =
      "\t十位0\t十位1\t十位2\t十位3\t十位4\t十位5\t十位6\t十位7\t十位8\t十位9"
      "\t个位0\t个位1\t个位2\t个位3\t个位4\t个位5\t个位6\t个位7\t个位8\t个位9";
  // Cells are tab-separated, and the drawn digit's cell is bracketed. The summary rows leave the
  // 开奖号 column empty and stop after the digit columns. 理论次数 is the two rows over ten. 平均遗漏 has one
  // decimal; for 十位 1, (2 - 1) / 2 = 0.5. 遗漏概率 is 0.9 to the current 遗漏 in percent, so a current 3
  // gives 72.9%.
  const std::string expected =
      "期号\t开奖号" + digits + "\t和值\t跨度\t形态\n" +
      "1002\t19\t2\t[1]\t2\t2\t2\t1\t2\t2\t2\t2\t1\t2\t2\t2\t2\t2\t2\t2\t2\t[9]\t10\t8\t非对子\n"
      "1003\t39\t3\t1\t3\t[3]\t3\t2\t3\t3\t3\t3\t2\t3\t3\t3\t3\t3\t3\t3\t3\t[9]\t12\t6\t非对子\n"
      "出现次数\t\t0\t1\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\n"
      "理论次数\t\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2\t0.2"
      "\t0.2\t0.2\t0.2\t0.2\n"
      "最大遗漏\t\t3\t1\t3\t2\t3\t2\t3\t3\t3\t3\t2\t3\t3\t3\t3\t3\t3\t3\t3\t0\n"
      "平均遗漏\t\t2.0\t0.5\t2.0\t0.5\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0\t2.0"
      "\t2.0\t2.0\t2.0\t0.0\n"
      "当前遗漏\t\t3\t1\t3\t0\t3\t2\t3\t3\t3\t3\t2\t3\t3\t3\t3\t3\t3\t3\t3\t0\n"
      "遗漏概率\t\t72.9%\t90.0%\t72.9%\t100.0%\t72.9%\t81.0%\t72.9%\t72.9%\t72.9%\t72.9%\t81.0%"
      "\t72.9%\t72.9%\t72.9%\t72.9%\t72.9%\t72.9%\t72.9%\t72.9%\t100.0%\n"
      "每期每位每个数字开出的概率都是 10%，与它遗漏了多久无关\n";
  EXPECT_EQ(TrendText(table), expected);
}

TEST(TrendTableTest, ALongAbsenceReadsAsBelowATenthOfAPercent) {
  // After 80 draws of 000, 百位 0 stands in the last draw (100.0%). 百位 1 has missed all 80 draws, so
  // 0.9^80 falls below a tenth of a percent and is written "<0.1%".
  std::vector<std::string> numbers(80, "000");
  const std::string text = TrendText(Trend(kLastThreePanel, MadeDraws(numbers), 1));
  EXPECT_NE(text.find("遗漏概率\t\t100.0%\t<0.1%\t"), std::string::npos) << text;
}

// The window's size against the file's: more than it holds shows every
// draw, none gives the heading, the summary and the note alone.
TEST(TrendTableTest, WindowSizes) {
  // Each case gives the draws in the file, the window asked for and the rows expected, the smaller
  // of the two. The last-three panel still names three places when there is no draw.
  struct Case {
    const char* name;
    std::size_t draws;
    std::size_t last;
    std::size_t rows;
  };
  constexpr std::array<Case, 5> kCases{{
      {"fewer draws than the window", 3, 50, 3},
      {"the window exactly", 50, 50, 50},
      {"every draw", 60, kAllTrendDraws, 60},
      {"one draw", 60, 1, 1},
      {"no draw", 0, 50, 0},
  }};
  for (const Case& c : kCases) {
    const TrendTable table =
        Trend(kLastThreePanel, MadeDraws(std::vector<std::string>(c.draws, "123")), c.last);
    EXPECT_EQ(table.rows.size(), c.rows) << c.name;
    // Expected times follows the rows shown, not the window asked for.
    EXPECT_DOUBLE_EQ(table.summary.expected_times, static_cast<double>(c.rows) / 10) << c.name;
    EXPECT_EQ(table.places.size(), 3U) << c.name;
  }
}

// The chance beside 当前遗漏 is the backtest's miss-streak chance of a digit
// that has a tenth's chance each draw, missed every draw.
TEST(TrendTableTest, StayAwayChanceIsAMissStreakOfEveryDraw) {
  // Draws run 0, 7, … 35, so the empty streak is compared too.
  for (std::size_t draws = 0; draws < 40; draws += 7) {
    // Every draw gets the same per-place digit chance, so the streak chance is that chance missed
    // `draws` times.
    const std::vector<double> hit(draws, kPlaceDigitChance);
    EXPECT_NEAR(StayAwayChance(draws), MissStreakChance(hit, draws), 1e-12) << draws;
  }
}

// The table against a direct scan of the draws: for each row and digit, look
// back for the digit's last draw at that place.
TEST(TrendTableTest, AgreesWithADirectScanOfRandomFiles) {
  // The fixed seed keeps the random files the same on every run.
  std::mt19937 rng(20261213);
  for (const Panel* panel : kPanels) {
    for (int trial = 0; trial < 40; ++trial) {
      // Files of three and of five digits alternate, so the panel's places are also read from the
      // end of numbers longer than the panel.
      const int file_width = trial % 2 == 0 ? 3 : 5;
      std::vector<std::string> numbers(std::uniform_int_distribution<std::size_t>(1, 120)(rng));
      for (std::string& number : numbers) {
        for (int i = 0; i < file_width; ++i) {
          // Few digits, so that some stay away long and some never come.
          number += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 6)(rng));
        }
      }
      const std::vector<Draw> draws = MadeDraws(numbers);
      // `last` may exceed the file's size; `shown` below caps the window at the draws there are.
      const std::size_t last = std::uniform_int_distribution<std::size_t>(1, 150)(rng);
      const TrendTable table = Trend(*panel, draws, last);
      const std::string name = std::string(panel->name) + " trial " + std::to_string(trial);

      const auto width = static_cast<std::size_t>(panel->width);
      const std::size_t shown = std::min(last, draws.size());
      // `first` is the file index of the window's first draw.
      const std::size_t first = draws.size() - shown;
      ASSERT_EQ(table.rows.size(), shown) << name;
      PerPlace<int> times(width, std::array<int, 10>{});
      PerPlace<int> max_omission(width, std::array<int, 10>{});
      for (std::size_t r = 0; r < shown; ++r) {
        const std::size_t index = first + r;
        const std::string number = numbers[index].substr(numbers[index].size() - width);
        EXPECT_EQ(table.rows[r].issue, draws[index].issue) << name;
        EXPECT_EQ(table.rows[r].number, number) << name;
        int sum = 0;
        for (std::size_t place = 0; place < width; ++place) {
          sum += number[place] - '0';
          ++times[place][static_cast<std::size_t>(number[place] - '0')];
          for (int digit = 0; digit < 10; ++digit) {
            // A digit not found back to the file's first draw gets index + 1, the count of draws
            // up to this one.
            int omission = static_cast<int>(index) + 1;
            // `back` 0 is the row's own draw, so a digit drawn there gets 0.
            for (std::size_t back = 0; back <= index; ++back) {
              const std::string& earlier = numbers[index - back];
              // `earlier.size() - width + place` picks the same place counted from the end, for
              // either file width.
              if (earlier[earlier.size() - width + place] - '0' == digit) {
                omission = static_cast<int>(back);
                break;
              }
            }
            EXPECT_EQ(table.rows[r].omissions[place][static_cast<std::size_t>(digit)], omission)
                << name << " row " << r << " place " << place << " digit " << digit;
            // The maximum runs over window rows only, as the chart's summary does.
            int& max = max_omission[place][static_cast<std::size_t>(digit)];
            max = std::max(max, omission);
          }
        }
        EXPECT_EQ(table.rows[r].sum, sum) << name;
      }
      EXPECT_EQ(table.summary.times, times) << name;
      EXPECT_EQ(table.summary.max_omission, max_omission) << name;

      // The last row is today's 遗漏, as the draws command shows it.
      const std::vector<PlaceOmissions> today = Omissions(draws);
      EXPECT_EQ(table.rows.back().omissions,
                std::vector<PlaceOmissions>(today.end() - static_cast<std::ptrdiff_t>(width),
                                            today.end()))
          << name;
      EXPECT_EQ(table.summary.current_omission,
                PerPlace<int>(today.end() - static_cast<std::ptrdiff_t>(width), today.end()))
          << name;
    }
  }
}

}  // namespace
}  // namespace shrink
