// Every condition of both panels is a test of one member at a time: applied
// to the full set it keeps exactly the members it keeps when each is the
// whole list, in full-set order. The analysis rests on that.
#include "analysis/members_kept.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "filters/history_sets/history_steps.h"
#include "filters/panels.h"
#include "history/draw_history.h"
#include "numbers/number_list.h"

namespace shrink {
namespace {

// Texts that every kind of box may hold; each is tried in every condition.
constexpr std::string_view kTrickyTexts[] = {
    " ",
    "\r\n",
    "\r",
    "\n",
    "1\n2",
    "\xE3\x80\x80",  // a full-width space
    "1\xE3\x80\x80"
    "2",  // digits around a full-width space
    ",",
    "\t",
    "=",
    "0",
    "1 5,9\t3\r\n7",
    "0-9",
    "一二三",
    "12=1",
    "123456=123",
    "=0",
    "5=",
    "1=2=3",
    "00=0",
    "11 00,99",
    "001 002\r\n003 ",
    "7 007 0000 12a 5",
    "12\r\n21\t34,,43",
    std::string_view("1\0"
                     "2",
                     3),
};

// The member's text when `condition` applied to it alone keeps it, or empty.
std::string KeptAlone(const ConditionCall& condition, const std::string& member,
                      std::string_view text) {
  std::string kept = condition(member, text);
  // A bold group keeps the space after its member.
  if (kept.ends_with(' ')) kept.pop_back();
  return kept;
}

TEST(MembersKeptTest, EachMemberAsWhenItIsTheWholeList) {
  for (const Panel* panel : kPanels) {
    const int width = panel->width;
    const std::vector<Draw> draws = {{"1001", 1001, "12345", 1}, {"1002", 1002, "67890", 2}};
    const DrawHistory history = HistoryOf(draws, width);
    for (const PipelineStep& step : panel->steps) {
      const ConditionCall apply = ConditionOf(step, &history);
      for (const std::string_view text : kTrickyTexts) {
        const std::vector<bool> kept = MembersKept(apply, text, width);
        ASSERT_EQ(kept.size(), width == 3 ? 1000u : 100u);
        std::string expected_list;
        for (int value = 0; value < static_cast<int>(kept.size()); ++value) {
          const std::string member = PadZeros(std::to_string(value), width);
          const std::string alone = KeptAlone(apply, member, text);
          ASSERT_TRUE(alone.empty() || alone == member)
              << step.key << " with \"" << text << "\" on " << member << " gave \"" << alone
              << "\"";
          EXPECT_EQ(kept[static_cast<std::size_t>(value)], alone == member)
              << step.key << " with \"" << text << "\" on " << member;
          if (alone == member) expected_list += member + " ";
        }
        // On the full set the condition gives those members in order, and
        // nothing else but the bold group's last space.
        std::string on_full_set = apply(MakeFullSet(width), text);
        if (on_full_set.ends_with(' ')) on_full_set.pop_back();
        if (expected_list.ends_with(' ')) expected_list.pop_back();
        EXPECT_EQ(on_full_set, expected_list) << step.key << " with \"" << text << "\"";
      }
    }
  }
}

TEST(MembersKeptTest, ReadsTheBoldGroupsLastSpace) {
  // "0=3" keeps 000 alone, as "000 ".
  const std::vector<bool> kept = MembersKept(FindStep(kLastThreePanel, "胆组①")->apply, "0=3", 3);
  EXPECT_TRUE(kept[0]);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), true), 1);
}

TEST(MembersKeptTest, RefusesAWidthNoPanelHas) {
  EXPECT_THROW((void)MembersKept(FindStep(kLastThreePanel, "定胆码")->apply, "1", 4),
               std::invalid_argument);
}

}  // namespace
}  // namespace shrink
