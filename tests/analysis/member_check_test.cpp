// 查号 as every window words it: what is taken as a member, the answer and
// the hint.
#include "analysis/member_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filters/panels.h"

namespace shrink {
namespace {

// One row of the table: `typed` is the raw text as entered, and `answer` is the exact line
// CheckAnswer must give. The answer is empty when only spaces or nothing were typed.
struct CheckCase {
  const char* name;
  const Panel* panel;
  std::string typed;
  std::string answer;
};

// Last three: 定胆码 1 and 杀百位 0; last two: 保留胆码 5 and 删除个位 0.
const CheckCase kCheckCases[] = {
    {"passes all", &kLastThreePanel, "123", "123：全部通过"},
    {"fails both, in run order", &kLastThreePanel, "023", "023：错2个 — 定胆码、杀百位"},
    {"fails one", &kLastThreePanel, "456", "456：错1个 — 定胆码"},
    {"spaces around", &kLastThreePanel, " 012\t", "012：错1个 — 杀百位"},
    {"ideographic and no-break spaces around", &kLastThreePanel, "\u3000012\u00A0",
     "012：错1个 — 杀百位"},
    {"full-width digits", &kLastThreePanel, "０２３", "023：错2个 — 定胆码、杀百位"},
    {"full-width and ASCII digits mixed", &kLastThreePanel, "0２3", "023：错2个 — 定胆码、杀百位"},
    {"too short", &kLastThreePanel, "12", "请输入3位数字，如 123"},
    {"too long", &kLastThreePanel, "1234", "请输入3位数字，如 123"},
    {"full-width, too long", &kLastThreePanel, "１２３４", "请输入3位数字，如 123"},
    {"not digits", &kLastThreePanel, "1a3", "请输入3位数字，如 123"},
    {"a space inside", &kLastThreePanel, "1 23", "请输入3位数字，如 123"},
    {"full-width letter", &kLastThreePanel, "１Ａ３", "请输入3位数字，如 123"},
    {"digits of another script", &kLastThreePanel, "١٢٣", "请输入3位数字，如 123"},
    {"a sign", &kLastThreePanel, "-12", "请输入3位数字，如 123"},
    {"nothing typed", &kLastThreePanel, "", ""},
    {"spaces only", &kLastThreePanel, " \u3000 ", ""},
    {"last two, passes", &kLastTwoPanel, "55", "55：全部通过"},
    {"last two, fails", &kLastTwoPanel, "50", "50：错1个 — 删除个位"},
    {"last two, leading zero", &kLastTwoPanel, "０５", "05：全部通过"},
    {"last two, three digits", &kLastTwoPanel, "123", "请输入2位数字，如 12"},
};

TEST(CheckAnswerTest, ReadsTheTypedMemberAndWordsWhatItFails) {
  for (const CheckCase& c : kCheckCases) {
    // Each panel gets its own two conditions, the ones listed above the table, so a row only has
    // to name its panel.
    const ConditionTexts texts = c.panel == &kLastThreePanel
                                     ? ConditionTexts{{"定胆码", "1"}, {"杀百位", "0"}}
                                     : ConditionTexts{{"保留胆码", "5"}, {"删除个位", "0"}};
    const std::vector<FilledCondition> conditions = FilledConditions(*c.panel, texts);
    // The masks come from the same conditions CheckAnswer words, so a failure is named by the key
    // of the condition that marks the member. For example, "023" fails both 定胆码 1 (it has no 1)
    // and 杀百位 0 (its hundreds is 0).
    const FailMasks masks = BuildFailMasks(c.panel->width, conditions);
    EXPECT_EQ(CheckAnswer(c.typed, masks, conditions), c.answer) << c.name;
  }
}

// With an empty condition list the masks mark nothing, so every member of the width, from 000 to
// 999, passes.
TEST(CheckAnswerTest, WithNoConditionEveryMemberPasses) {
  const FailMasks masks = BuildFailMasks(3, {});
  EXPECT_EQ(CheckAnswer("000", masks, {}), "000：全部通过");
  EXPECT_EQ(CheckAnswer("999", masks, {}), "999：全部通过");
}

// The hint is a member of the width spelled from 1 upward: 123 for three places, 12 for two.
TEST(CheckAnswerTest, ThePlaceholderShowsAMemberOfTheWidth) {
  EXPECT_EQ(CheckPlaceholder(3), "如 123");
  EXPECT_EQ(CheckPlaceholder(2), "如 12");
}

}  // namespace
}  // namespace shrink
