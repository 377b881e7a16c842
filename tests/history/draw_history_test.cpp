/*
 * Checks a panel's draw history against the draws: the count, the last 期号 and member, and for each
 * place and digit its omission. The omission is how many draws back that digit last stood there,
 * or the whole count if it never did. HistoryOf builds this in one call, while a HistoryWalk must
 * give each prefix's history as the walk moves forward, compared with a hand count back from the
 * prefix's end.
 */
#include "history/draw_history.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/made_draws.h"

namespace shrink {
namespace {

using test_support::MadeDraws;

TEST(DrawHistoryTest, LastDrawAndOmissionsOfAPanel) {
  const std::vector<Draw> draws = MadeDraws({"12345", "67890", "11111"});
  const DrawHistory three = HistoryOf(draws, 3);
  EXPECT_EQ(three.draws, 3u);
  EXPECT_EQ(three.last_issue, "1003");
  // The member is the last three digits, so 11111 gives 111.
  EXPECT_EQ(three.last_member, 111);
  // 百位 of the draws: 3, 8, 1.
  EXPECT_EQ(three.omissions[0][1], 0);
  EXPECT_EQ(three.omissions[0][8], 1);
  EXPECT_EQ(three.omissions[0][3], 2);
  // 0 never stands at 百位 in the three draws, so its omission is the draw count, 3.
  EXPECT_EQ(three.omissions[0][0], 3);
  const DrawHistory two = HistoryOf(draws, 2);
  EXPECT_EQ(two.last_member, 11);
  // 十位 of the draws: 4, 9, 1.
  EXPECT_EQ(two.omissions[0][4], 2);
  // 个位 of the last two digits runs 5, 0, 1, so 5 was last seen two draws back.
  EXPECT_EQ(two.omissions[1][5], 2);
  EXPECT_THROW((void)HistoryOf({}, 3), std::invalid_argument);
}

TEST(DrawHistoryTest, AWalkGivesEachPrefixsHistory) {
  std::mt19937 random(11);
  std::vector<std::string> numbers;
  for (int i = 0; i < 200; ++i) numbers.push_back(std::to_string(100 + random() % 900));
  const std::vector<Draw> draws = MadeDraws(numbers);
  HistoryWalk walk(draws, 3);
  // Indexes only rise, by 1 to 3 each step, up to the full count.
  for (std::size_t index = 1; index <= draws.size(); index += 1 + random() % 3) {
    const DrawHistory& walked = walk.Before(index);
    EXPECT_EQ(walked.last_member, std::stoi(numbers[index - 1]));
    EXPECT_EQ(walked.draws, index);
    for (std::size_t place = 0; place < 3; ++place) {
      for (int digit = 0; digit < 10; ++digit) {
        // Back from the last draw to the one with the digit at the place.
        int omission = static_cast<int>(index);
        for (std::size_t back = index; back-- > 0;) {
          if (numbers[back][place] - '0' == digit) {
            omission = static_cast<int>(index - 1 - back);
            break;
          }
        }
        EXPECT_EQ(walked.omissions[place][static_cast<std::size_t>(digit)], omission)
            << index << " place " << place << " digit " << digit;
      }
    }
  }
  // Once the walk has passed index 1, asking for it again throws out_of_range.
  EXPECT_THROW((void)walk.Before(1), std::out_of_range);
}

}  // namespace
}  // namespace shrink
