// Shrinking a failing list of actions: what is left still fails, and it
// holds only the actions the failure needs.
#include "tests/app/monkey/shrink_actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace shrink::monkey {
namespace {

struct Case {
  const char* name;
  // The list fails when it holds all of these.
  std::vector<std::size_t> needed;
};

const Case kCases[] = {
    {"the failing action alone", {99}},
    {"an action long before the last", {3, 99}},
    {"the first and the last", {0, 99}},
    {"a run of actions", {40, 41, 42, 43, 44, 99}},
    {"actions scattered everywhere", {1, 17, 18, 50, 77, 98, 99}},
};

TEST(ShrinkActionsTest, KeepsExactlyWhatTheFailureNeeds) {
  for (const Case& c : kCases) {
    ActionIndices all(100);
    std::iota(all.begin(), all.end(), std::size_t{0});
    const auto fails = [&c](const ActionIndices& candidate) {
      return std::ranges::all_of(c.needed, [&candidate](std::size_t action) {
        return std::ranges::binary_search(candidate, action);
      });
    };
    EXPECT_EQ(ShrinkActions(all, fails, std::chrono::minutes(1)), c.needed) << c.name;
  }
}

TEST(ShrinkActionsTest, OutOfTimeItKeepsAListThatFails) {
  ActionIndices all(100);
  std::iota(all.begin(), all.end(), std::size_t{0});
  const auto fails = [](const ActionIndices& candidate) {
    return std::ranges::binary_search(candidate, std::size_t{7});
  };
  const ActionIndices kept = ShrinkActions(all, fails, std::chrono::seconds(0));
  EXPECT_TRUE(fails(kept));
}

}  // namespace
}  // namespace shrink::monkey
