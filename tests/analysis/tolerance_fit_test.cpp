// Tolerance settings brought into line with the conditions filled now: what
// a save writes, a reopened statistics window ticks and a command runs.
#include "analysis/tolerance_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace shrink {
namespace {

// Prints settings as "[keys] min-max", with the keys in stored order and one space apart, so a
// case checks order, duplicates and bounds in one string.
std::string Show(const ToleranceSettings& settings) {
  std::string shown = "[";
  for (const std::string& key : settings.ticked) {
    // The separator goes only after the first key: "[" alone has size 1.
    if (shown.size() > 1) shown += ' ';
    shown += key;
  }
  return shown + "] " + std::to_string(settings.min) + "-" + std::to_string(settings.max);
}

TEST(FitToleranceTest, KeepsWhatHoldsForTheFilledConditions) {
  const ConditionTexts three{{"定胆码", "1"}, {"杀百位", "2"}, {"胆组①", "123=1"}};
  struct Case {
    const char* name;
    ConditionTexts texts;
    ToleranceSettings settings;
    const char* fitted;
  };
  // A tick drops out when its key is not filled, is absent or belongs to the other panel. The keys
  // left keep run order and count once, and the bounds are fitted to them. In "an emptied box
  // loses its tick" one key remains, so max 2 becomes 1 and min 2 comes down to that 1.
  const Case kCases[] = {
      {"nothing ticked", three, {{}, 0, 0}, "[] 0-0"},
      {"as they are", three, {{"定胆码", "胆组①"}, 1, 2}, "[定胆码 胆组①] 1-2"},
      {"ticked in another order come in run order",
       three,
       {{"胆组①", "杀百位", "定胆码"}, 0, 3},
       "[定胆码 杀百位 胆组①] 0-3"},
      {"a key ticked twice counts once", three, {{"定胆码", "定胆码"}, 0, 2}, "[定胆码] 0-1"},
      {"an emptied box loses its tick, max follows",
       {{"定胆码", "1"}, {"杀百位", ""}},
       {{"定胆码", "杀百位"}, 2, 2},
       "[定胆码] 1-1"},
      {"a value set listing no value loses its tick",
       {{"定胆码", "1"}, {"和值", " , "}},
       {{"定胆码", "和值"}, 0, 2},
       "[定胆码] 0-1"},
      {"a box absent loses its tick", three, {{"定十位"}, 0, 1}, "[] 0-0"},
      {"a key of the other panel", three, {{"保留胆码", "定胆码"}, 0, 1}, "[定胆码] 0-1"},
      {"min above max comes down to it",
       three,
       {{"定胆码", "杀百位"}, 2, 1},
       "[定胆码 杀百位] 1-1"},
      {"negative bounds become 0", three, {{"定胆码"}, -3, -1}, "[定胆码] 0-0"},
  };
  for (const Case& c : kCases) {
    const ToleranceSettings fitted = FitTolerance(kLastThreePanel, c.texts, c.settings);
    EXPECT_EQ(Show(fitted), c.fitted) << c.name;
    // Whatever the fit gives must be settings that ToleranceError accepts for the same conditions.
    EXPECT_EQ(ToleranceError(FilledConditions(kLastThreePanel, c.texts), fitted), "") << c.name;
  }
}

// FitBounds leaves the keys as ticked and only brings min and max within 0 and the number ticked.
TEST(FitBoundsTest, BoundsHoldForTheKeysTicked) {
  struct Case {
    const char* name;
    ToleranceSettings settings;
    const char* fitted;
  };
  const Case kCases[] = {
      {"as they are", {{"定胆码", "杀百位"}, 1, 2}, "[定胆码 杀百位] 1-2"},
      {"max above the number ticked", {{"定胆码"}, 0, 3}, "[定胆码] 0-1"},
      {"min above max comes down to it", {{"定胆码", "杀百位"}, 2, 1}, "[定胆码 杀百位] 1-1"},
      {"nothing ticked", {{}, 1, 2}, "[] 0-0"},
      {"negative bounds become 0", {{"定胆码"}, -3, -1}, "[定胆码] 0-0"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Show(FitBounds(c.settings)), c.fitted) << c.name;
}

TEST(SavedToleranceTest, NoneWhileNothingTickedIsFilled) {
  const ConditionTexts texts{{"定胆码", "1"}, {"杀百位", ""}};
  // Nothing is saved while no ticked key names a filled box: here 杀百位 is empty and 定十位 absent. In
  // the third call 定胆码 is ticked too, so the save keeps it alone and fits 2-2 down to 1-1.
  EXPECT_EQ(SavedTolerance(kLastThreePanel, texts, {{}, 0, 0}), std::nullopt);
  EXPECT_EQ(SavedTolerance(kLastThreePanel, texts, {{"杀百位", "定十位"}, 0, 1}), std::nullopt);
  const std::optional<ToleranceSettings> saved =
      SavedTolerance(kLastThreePanel, texts, {{"杀百位", "定胆码"}, 2, 2});
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(Show(*saved), "[定胆码] 1-1");
}

}  // namespace
}  // namespace shrink
