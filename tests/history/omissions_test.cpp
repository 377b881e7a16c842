// 遗漏 worked by hand over a few draws.
#include "history/omissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shrink {
namespace {

// The draws are oldest first, with issues running on from 2004001. The last field counts from 1.
std::vector<Draw> Draws(const std::vector<std::string>& numbers) {
  std::vector<Draw> draws;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    draws.push_back(Draw{std::to_string(2004001 + i), 2004001 + i, numbers[i], i + 1});
  }
  return draws;
}

TEST(OmissionsTest, CountsTheDrawsSinceEachDigitStoodAtEachPlace) {
  // Oldest first: 123, 456, 126. A digit that never stood at a place has
  // missed all three draws.
  const std::vector<PlaceOmissions> expected = {
      {3, 0, 3, 3, 1, 3, 3, 3, 3, 3},
      {3, 3, 0, 3, 3, 1, 3, 3, 3, 3},
      {3, 3, 3, 2, 3, 3, 0, 3, 3, 3},
  };
  // The hundreds place was 1, 4 and 1. Digit 1 stood there in the newest draw and gives 0. Digit 4
  // stood there one draw back and gives 1. Every other digit has missed all 3 draws.
  EXPECT_EQ(Omissions(Draws({"123", "456", "126"})), expected);
}

TEST(OmissionsTest, FiveDigitDrawsHaveFivePlaces) {
  // At the first place, 9 stood in the newest draw (0) and 0 stood one draw back (1). At the last
  // place, 2 is newest (0) and 1 is one draw back (1).
  const std::vector<PlaceOmissions> omissions = Omissions(Draws({"92882", "00501", "92882"}));
  ASSERT_EQ(omissions.size(), 5U);
  EXPECT_EQ(omissions[0], (PlaceOmissions{1, 3, 3, 3, 3, 3, 3, 3, 3, 0}));
  EXPECT_EQ(omissions[3], (PlaceOmissions{1, 3, 3, 3, 3, 3, 3, 3, 0, 3}));
  EXPECT_EQ(omissions[4], (PlaceOmissions{3, 1, 0, 3, 3, 3, 3, 3, 3, 3}));
}

// A single draw of 000 gives 0 for digit 0 and 1 for every other digit at each place. No draws
// give no places at all, not places filled with zeros.
TEST(OmissionsTest, OneDrawAndNone) {
  EXPECT_EQ(Omissions(Draws({"000"})),
            (std::vector<PlaceOmissions>(3, PlaceOmissions{0, 1, 1, 1, 1, 1, 1, 1, 1, 1})));
  EXPECT_TRUE(Omissions(Draws({})).empty());
}

}  // namespace
}  // namespace shrink
