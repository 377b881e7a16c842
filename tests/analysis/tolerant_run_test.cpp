// The tolerant run (容错) and the settings it refuses.
#include "analysis/tolerant_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"
#include "numbers/number_list.h"
#include "numbers/pieces.h"

namespace shrink {
namespace {

// 定胆码 1, 杀百位 0 and a group of exactly two 1s: the plain run keeps the 26
// members with two 1s and hundreds not 0 (011 fails 杀百位).
const ConditionTexts kThreeTexts{{"定胆码", "1"}, {"杀百位", "0"}, {"胆组①", "1=2"}};
// 保留胆码 5, 删除十位 5, 保留组选单式 12: nothing passes all three.
const ConditionTexts kTwoTexts{{"保留胆码", "5"}, {"删除十位", "5"}, {"保留组选单式", "12"}};

// These are the 27 three-digit members with exactly two 1s, in ascending order. substr(4) drops
// "011 ", which 杀百位 0 removes, leaving the plain run's 26.
constexpr std::string_view kTwoOnes =
    "011 101 110 112 113 114 115 116 117 118 119 121 131 141 151 161 171 181 191 211 311 411 "
    "511 611 711 811 911";

// One tolerant run: the panel, its filled texts and the settings. The kept list is expected as
// text or, where it is long, only as its size.
struct Case {
  const char* name;
  const Panel* panel;
  const ConditionTexts* texts;
  ToleranceSettings settings;
  std::string_view result;  // when empty, `count` members
  std::size_t count;
};

// The counts follow the fail masks. Letting the group fail adds the 226 members that fail only it
// to the 26 that pass, giving 252. With all three ticked and 0 to 3 failures, all 1000 members are
// kept. 定胆码 and 杀百位 cannot fail together while the group passes, since two 1s already meet 定胆码, so
// that case keeps none.
const Case kCases[] = {
    {"nothing ticked", &kLastThreePanel, &kThreeTexts, {{}, 0, 0}, kTwoOnes.substr(4), 26},
    {"the group may fail", &kLastThreePanel, &kThreeTexts, {{"胆组①"}, 0, 1}, "", 252},
    {"the group must fail", &kLastThreePanel, &kThreeTexts, {{"胆组①"}, 1, 1}, "", 226},
    {"杀百位 may fail", &kLastThreePanel, &kThreeTexts, {{"杀百位"}, 0, 1}, kTwoOnes, 27},
    {"杀百位 must fail", &kLastThreePanel, &kThreeTexts, {{"杀百位"}, 1, 1}, "011", 1},
    {"all ticked, exactly one fails",
     &kLastThreePanel,
     &kThreeTexts,
     {{"胆组①", "定胆码", "杀百位"}, 1, 1},
     "",
     227},
    {"all ticked, any number fails",
     &kLastThreePanel,
     &kThreeTexts,
     {{"定胆码", "杀百位", "胆组①"}, 0, 3},
     "",
     1000},
    {"all ticked, none fails",
     &kLastThreePanel,
     &kThreeTexts,
     {{"定胆码", "杀百位", "胆组①"}, 0, 0},
     kTwoOnes.substr(4),
     26},
    {"two must fail where they cannot together",
     &kLastThreePanel,
     &kThreeTexts,
     {{"定胆码", "杀百位"}, 2, 2},
     "",
     0},
    {"the group list may fail",
     &kLastTwoPanel,
     &kTwoTexts,
     {{"保留组选单式"}, 0, 1},
     "05 15 25 35 45 65 75 85 95",
     9},
    {"保留胆码 must fail", &kLastTwoPanel, &kTwoTexts, {{"保留胆码"}, 1, 1}, "12 21", 2},
    {"nothing passes", &kLastTwoPanel, &kTwoTexts, {{}, 0, 0}, "", 0},
};

// Counts the members of a kept list by its space-separated pieces, so an empty list counts 0.
std::size_t MemberCount(std::string_view list) {
  std::size_t count = 0;
  ForEachPiece<Separators::kSpaces>(list, [&](std::string_view) { ++count; });
  return count;
}

TEST(TolerantRunTest, KeptMembers) {
  for (const Case& c : kCases) {
    const std::vector<FilledCondition> conditions = FilledConditions(*c.panel, *c.texts);
    // Each case must be accepted by ToleranceError before it is run.
    ASSERT_EQ(ToleranceError(conditions, c.settings), "") << c.name;
    const std::string kept =
        TolerantRun(BuildFailMasks(c.panel->width, conditions), conditions, c.settings);
    // An empty `result` with a nonzero count means only the count is checked. With count 0 the
    // list itself must be the empty string.
    if (!c.result.empty() || c.count == 0) {
      EXPECT_EQ(kept, c.result) << c.name;
    }
    EXPECT_EQ(MemberCount(kept), c.count) << c.name;
    // The kept list is members joined by single spaces, with no space at either end.
    EXPECT_FALSE(kept.starts_with(' ') || kept.ends_with(' ')) << c.name;
    EXPECT_EQ(kept.find("  "), std::string::npos) << c.name;
  }
}

// Settings that allow no failure must give the same members as applying each condition in turn to
// the full set.
TEST(TolerantRunTest, WithoutToleranceGivesThePlainRunsMembers) {
  // A bold group as the last condition makes the plain run end with its trailing space, which the
  // comparison has to strip.
  const ConditionTexts kBoldGroupLast{{"定百位", "12"}, {"胆组⑥", "3=1"}};
  struct Panels {
    const Panel* panel;
    const ConditionTexts* texts;
  };
  const Panels kPanelsTried[] = {{&kLastThreePanel, &kThreeTexts},
                                 {&kLastThreePanel, &kBoldGroupLast},
                                 {&kLastTwoPanel, &kTwoTexts}};
  for (const Panels& p : kPanelsTried) {
    const std::vector<FilledCondition> conditions = FilledConditions(*p.panel, *p.texts);
    std::string plain = MakeFullSet(p.panel->width);
    for (const FilledCondition& condition : conditions) {
      // Each condition filters the previous one's output, in the order FilledConditions returns.
      plain = condition.apply(plain, condition.text);
    }
    // The run shows a bold group's last space; the tolerant run never does.
    if (plain.ends_with(' ')) plain.pop_back();
    std::vector<std::string> all_keys;
    for (const FilledCondition& condition : conditions) all_keys.emplace_back(condition.key);
    const FailMasks masks = BuildFailMasks(p.panel->width, conditions);
    // No tick, every key ticked with 0-0, and one key ticked with 0-0 all demand that every
    // condition pass.
    EXPECT_EQ(TolerantRun(masks, conditions, {{}, 0, 0}), plain);
    EXPECT_EQ(TolerantRun(masks, conditions, {all_keys, 0, 0}), plain);
    EXPECT_EQ(TolerantRun(masks, conditions, {{all_keys.back()}, 0, 0}), plain);
  }
}

// Each refusal must be worded the same by ToleranceError and by the invalid_argument the run
// throws. Min and max are checked against each other, against the number ticked and against 0. The
// keys are checked against the filled conditions and for repeats.
TEST(ToleranceErrorTest, Refusals) {
  struct Refusal {
    const char* name;
    ToleranceSettings settings;
    std::string_view message;
  };
  const Refusal kRefusals[] = {
      {"min above max", {{"定胆码", "杀百位"}, 2, 1}, "容错设置有误：最少错数 2 大于最多错数 1"},
      {"max above the ticked", {{"定胆码"}, 0, 2}, "容错设置有误：最多错数 2 大于勾选的条件数 1"},
      {"nothing ticked, max 1", {{}, 0, 1}, "容错设置有误：最多错数 1 大于勾选的条件数 0"},
      {"an empty box ticked", {{"定十位"}, 0, 1}, "容错设置有误：勾选的 “定十位” 不是已填写的条件"},
      {"no such condition", {{"定胆吗"}, 0, 1}, "容错设置有误：勾选的 “定胆吗” 不是已填写的条件"},
      {"the other panel's",
       {{"保留胆码"}, 0, 1},
       "容错设置有误：勾选的 “保留胆码” 不是已填写的条件"},
      {"ticked twice", {{"胆组①", "定胆码", "胆组①"}, 0, 1}, "容错设置有误：“胆组①” 勾选了两次"},
      {"negative min", {{"定胆码"}, -1, 1}, "容错设置有误：最少错数 -1 小于 0"},
      {"negative max", {{"定胆码"}, 0, -2}, "容错设置有误：最多错数 -2 小于 0"},
  };
  const std::vector<FilledCondition> conditions = FilledConditions(kLastThreePanel, kThreeTexts);
  const FailMasks masks = BuildFailMasks(3, conditions);
  for (const Refusal& r : kRefusals) {
    EXPECT_EQ(ToleranceError(conditions, r.settings), r.message) << r.name;
    // If the run returns instead of throwing, the case fails. A throw of another type is not
    // caught here.
    try {
      (void)TolerantRun(masks, conditions, r.settings);
      ADD_FAILURE() << r.name << ": the run took the settings";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), r.message) << r.name;
    }
  }
}

}  // namespace
}  // namespace shrink
