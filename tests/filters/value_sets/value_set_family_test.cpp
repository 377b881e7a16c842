// The value-set families: each one's value of literal members, the values as
// a partition of the full set, the reading of a family's text (refusals and
// the canonical text), and the engine against the hand-written reference.
#include "filters/value_sets/value_set_family.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "filters/box_limits.h"
#include "filters/panels.h"
#include "numbers/number_list.h"
#include "numbers/pieces.h"
#include "tests/support/value_sets_by_hand.h"

namespace shrink {
namespace {

// Searches the panel's families by key. An unknown key throws, so a misspelt key fails the test
// with its name instead of going on.
const ValueSetFamily& FamilyOf(const Panel& panel, std::string_view key) {
  for (const ValueSetFamily& family : panel.value_sets) {
    if (family.key == key) return family;
  }
  throw std::invalid_argument("no family " + std::string(key));
}

// The value's name, or the empty text when the member has none.
std::string ValueName(const ValueSetFamily& family, int member) {
  // value_of gives an index into the family's values, or a negative number when the member has no
  // value.
  const int index = family.value_of(member);
  return index < 0 ? std::string() : std::string(family.values[static_cast<std::size_t>(index)]);
}

struct MemberCase {
  const Panel* panel;
  std::string_view key;
  int member;
  std::string_view value;  // empty: the member has no value of the family
};

// Short names for the two panels used in the tables below.
constexpr const Panel* kThree = &kLastThreePanel;
constexpr const Panel* kTwo = &kLastTwoPanel;

// Members are written as ints, so 19 stands for 019. 和值 of 190 is 1 + 9 + 0 = 10. 012路定位 of 581
// takes each digit mod 3 in place, giving 2, 2, 1, while 012路 gives the same residues in ascending
// order, 122. 112 and 555 have no 组六形态 value.
const MemberCase kMemberCases[] = {
    {kThree, "和值", 0, "0"},
    {kThree, "和值", 999, "27"},
    {kThree, "和值", 190, "10"},
    {kThree, "形态", 777, "豹子"},
    {kThree, "形态", 112, "组三"},
    {kThree, "形态", 121, "组三"},
    {kThree, "形态", 135, "组六"},
    {kThree, "组六形态", 890, "顺子"},
    {kThree, "组六形态", 19, "顺子"},  // 019
    {kThree, "组六形态", 901, "顺子"},
    {kThree, "组六形态", 321, "顺子"},
    {kThree, "组六形态", 29, "半顺"},  // 029: 9 and 0 are neighbours
    {kThree, "组六形态", 13, "半顺"},  // 013
    {kThree, "组六形态", 135, "杂六"},
    {kThree, "组六形态", 112, ""},
    {kThree, "组六形态", 555, ""},
    {kThree, "奇偶比", 135, "3:0"},
    {kThree, "奇偶比", 134, "2:1"},
    {kThree, "奇偶比", 100, "1:2"},
    {kThree, "奇偶比", 0, "0:3"},
    {kThree, "奇偶定位", 120, "奇偶偶"},
    {kThree, "奇偶定位", 21, "偶偶奇"},
    {kThree, "大小比", 590, "2:1"},
    {kThree, "大小定位", 594, "大大小"},
    {kThree, "大小定位", 45, "小小大"},
    {kThree, "质合比", 123, "3:0"},
    {kThree, "质合比", 149, "1:2"},
    {kThree, "质合定位", 104, "质合合"},
    {kThree, "质合定位", 917, "合质质"},
    {kThree, "大中小", 927, "小大大"},
    {kThree, "大中小", 363, "中中中"},
    {kThree, "大中小", 703, "小中大"},
    {kThree, "012路", 369, "000"},
    {kThree, "012路", 581, "122"},
    {kThree, "012路定位", 581, "221"},
    {kThree, "012路定位", 999, "000"},
    {kThree, "升降形态", 444, "平行形"},
    {kThree, "升降形态", 112, "上升形"},
    {kThree, "升降形态", 123, "上升形"},
    {kThree, "升降形态", 211, "下降形"},
    {kThree, "升降形态", 221, "下降形"},
    {kThree, "升降形态", 131, "凸起形"},
    {kThree, "升降形态", 313, "凹下形"},
    {kThree, "升降形态", 122, "上升形"},
    {kThree, "最大码", 112, "2"},
    {kThree, "中间码", 112, "1"},
    {kThree, "最小码", 112, "1"},
    {kThree, "中间码", 907, "7"},
    {kTwo, "和值", 99, "18"},
    {kTwo, "和值", 5, "5"},
    {kTwo, "形态", 33, "对子"},
    {kTwo, "形态", 34, "非对子"},
    {kTwo, "奇偶定位", 12, "奇偶"},
    {kTwo, "大小定位", 50, "大小"},
    {kTwo, "质合定位", 48, "合合"},
    {kTwo, "质合定位", 17, "质质"},
    {kTwo, "012路定位", 58, "22"},
    {kTwo, "012路定位", 30, "00"},
};

// The panel, key and member are printed so that a failing row can be identified.
TEST(ValueSetFamilyTest, ValuesOfLiteralMembers) {
  for (const MemberCase& c : kMemberCases) {
    EXPECT_EQ(ValueName(FamilyOf(*c.panel, c.key), c.member), c.value)
        << c.panel->name << " " << c.key << " " << c.member;
  }
}

// Every member has exactly one value (组六形态: every member with three
// different digits, 720, and no other), and the condition of each value
// keeps exactly the members that have it.
TEST(ValueSetFamilyTest, ValuesPartitionTheFullSet) {
  // For each panel and family, every value's condition is applied to the full set, and owners
  // counts how many values claim each member.
  for (const Panel* panel : kPanels) {
    const std::string full = MakeFullSet(panel->width);
    const int size = panel->width == 3 ? 1000 : 100;
    for (const ValueSetFamily& family : panel->value_sets) {
      std::vector<int> owners(static_cast<std::size_t>(size), 0);
      for (std::size_t index = 0; index < family.values.size(); ++index) {
        const std::string kept = KeepValueSet(family, full, family.values[index]);
        std::size_t count = 0;
        ForEachPiece<Separators::kSpaces>(kept, [&](std::string_view member) {
          // stoi turns a padded text such as "005" into 5, which is its slot in owners.
          const int number = std::stoi(std::string(member));
          ++owners[static_cast<std::size_t>(number)];
          // A member kept by a value's condition must report that same value index itself.
          EXPECT_EQ(family.value_of(number), static_cast<int>(index)) << family.key << member;
          ++count;
        });
        // A value that keeps no member means its condition matches nothing in the full set.
        EXPECT_GT(count, 0u) << family.key << " " << family.values[index] << " keeps nothing";
      }
      int owned = 0;
      for (int member = 0; member < size; ++member) {
        // Only in 组六形态 can a member have no value; the hand-written reference decides which
        // members are 组六.
        const bool has_value = family.key != "组六形态" ||
                               member_by_member::PatternName(member_by_member::DigitsOfMember(
                                   PadZeros(std::to_string(member), 3), 3)) == "组六";
        EXPECT_EQ(owners[static_cast<std::size_t>(member)], has_value ? 1 : 0)
            << family.key << " " << member;
        owned += owners[static_cast<std::size_t>(member)];
      }
      EXPECT_EQ(owned, family.key == "组六形态" ? 720 : size) << family.key;
    }
  }
  const ValueSetFamily& six = FamilyOf(kLastThreePanel, "组六形态");
  // Each kept member is three characters plus a separating space, with none after the last, so 60
  // members give 60 × 4 - 1 characters.
  EXPECT_EQ(KeepValueSet(six, MakeFullSet(3), "顺子").size(), 60u * 4 - 1);
  // Of this list only 123 has three different digits, so only 123 can carry any 组六形态 value.
  EXPECT_EQ(KeepValueSet(six, "112 121 555 000 123", "顺子 半顺 杂六"), "123");
}

struct TextCase {
  std::string_view name;
  const Panel* panel;
  std::string_view key;
  std::string_view text;
  std::string_view canonical;
  std::string_view refusal;  // empty: taken
};

// Canonical text is sorted, has no repeats, and keeps the pieces that are taken even when another
// piece is refused: "组六 组七" refuses 组七 but keeps 组六. When several pieces fail, the refusal names
// the first one, here 99 before 30-1.
const TextCase kTextCases[] = {
    {"range and number", kThree, "和值", "10-15 18", "10 11 12 13 14 15 18", ""},
    {"every separator and repeats", kThree, "和值", "3,1\t2\r\n1,,3 ", "1 2 3", ""},
    {"leading zeros", kThree, "最大码", "05 0-2", "0 1 2 5", ""},
    {"range of one", kTwo, "和值", "7-7", "7", ""},
    {"whole family", kTwo, "和值", "0-18", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", ""},
    {"names in any order", kThree, "形态", "组六 豹子 组六", "豹子 组六", ""},
    {"empty", kThree, "升降形态", "", "", ""},
    {"unknown name", kThree, "形态", "组六 组七", "组六",
     "“形态”中没有 “组七” 这个值（可取 豹子 组三 组六）"},
    {"number past the family", kTwo, "和值", "19", "", "“和值”中没有 “19” 这个值（可取 0 至 18）"},
    {"backwards range", kThree, "和值", "15-10", "",
     "“和值”的范围 “15-10” 前大后小，应写作 “10-15”"},
    {"range past the family", kThree, "和值", "10-30 1", "1",
     "“和值”的范围 “10-30” 超出了 0 至 27"},
    {"range in a family of names", kThree, "形态", "豹子-组三", "",
     "“形态”中没有 “豹子-组三” 这个值（可取 豹子 组三 组六）"},
    {"half a range", kThree, "最小码", "3-", "", "“最小码”中没有 “3-” 这个值（可取 0 至 9）"},
    {"negative number", kThree, "最小码", "-3", "", "“最小码”中没有 “-3” 这个值（可取 0 至 9）"},
    {"full-width space", kThree, "奇偶比", "3:0　2:1", "",
     "“奇偶比”中没有 “3:0　2:1” 这个值（可取 3:0 2:1 1:2 0:3）"},
    {"lone line feed is no separator", kTwo, "形态", "对子\n非对子", "",
     "“形态”中没有 “对子\n非对子” 这个值（可取 对子 非对子）"},
    {"the first fault is named", kThree, "和值", "99 30-1", "",
     "“和值”中没有 “99” 这个值（可取 0 至 27）"},
};

// For each text, four checks are made: its refusal, its canonical text, that the canonical text is
// taken and unchanged when made canonical again, and that filtering with the raw text equals
// filtering with the canonical text.
TEST(ValueSetFamilyTest, TextsAreReadRefusedAndMadeCanonical) {
  for (const TextCase& c : kTextCases) {
    const ValueSetFamily& family = FamilyOf(*c.panel, c.key);
    EXPECT_EQ(ValueSetRefusal(family, c.text), c.refusal) << c.name;
    EXPECT_EQ(CanonicalValueSetText(family, c.text), c.canonical) << c.name;
    // The canonical text is taken and stays as it is.
    EXPECT_EQ(ValueSetRefusal(family, c.canonical), "") << c.name;
    EXPECT_EQ(CanonicalValueSetText(family, c.canonical), c.canonical) << c.name;
    // A refused piece keeps nothing; the rest of the text still counts.
    const std::string full = MakeFullSet(c.panel->width);
    // An empty canonical text means every piece was refused, so nothing is kept; for example "19"
    // in the two-digit 和值 keeps no member.
    EXPECT_EQ(KeepValueSet(family, full, c.text),
              c.canonical.empty() ? "" : KeepValueSet(family, full, c.canonical))
        << c.name;
  }
}

// ListedValues marks each value in family order, and "九" is not a value, so it sets no flag.
// ValueSetText writes the flagged values back in that same order, and no flags give an empty text.
TEST(ValueSetFamilyTest, ListedValuesAndTheirText) {
  const ValueSetFamily& shapes = FamilyOf(kLastThreePanel, "升降形态");
  EXPECT_EQ(ListedValues(shapes, "凹下形 平行形 九"),
            (std::vector<bool>{true, false, false, false, true}));
  EXPECT_EQ(ValueSetText(shapes, {false, true, true, false, false}), "上升形 下降形");
  EXPECT_EQ(ValueSetText(shapes, {}), "");
}

// The step refuses what its family refuses, after the box's own limits.
TEST(ValueSetFamilyTest, StepRefusalKnowsTheFamily) {
  const PipelineStep& three_sum = *FindStep(kLastThreePanel, "和值");
  const PipelineStep& two_sum = *FindStep(kLastTwoPanel, "和值");
  EXPECT_EQ(StepRefusal(three_sum, "20-27"), "");
  EXPECT_EQ(StepRefusal(two_sum, "20-27"), "“和值”的范围 “20-27” 超出了 0 至 18");
  EXPECT_EQ(StepRefusal(three_sum, std::string(1001, ',')),
            "更多条件最多容纳 1000 个字符，这里有 1001 个");
  EXPECT_EQ(StepRefusal(*FindStep(kLastThreePanel, "定胆码"), "12345678901"),
            BoxRefusal(BoxKind::kDigits, "12345678901"));
  EXPECT_EQ(StepRefusal(*FindStep(kLastThreePanel, "定胆码"), "组七"), "");
}

// Members that are no number of the family's width have no value.
TEST(ValueSetFamilyTest, PiecesThatAreNoMemberAreDropped) {
  const ValueSetFamily& sum = FamilyOf(kLastThreePanel, "和值");
  // 01, 0001 and x01 are not three-digit numbers, and the double space makes an empty piece, so
  // all of these are dropped. The sum-1 members 001, 100 and 010 stay in list order.
  EXPECT_EQ(KeepValueSet(sum, "001 01 0001 x01 100  010 ", "1"), "001 100 010");
}

// The engine and the hand-written reference agree on the full set for
// every value alone, every value together, and a few typed texts.
TEST(ValueSetFamilyTest, AgreesWithTheHandWrittenReference) {
  const struct {
    const Panel* panel;
    std::span<const member_by_member::HandFamily> hand;
  } kHands[] = {{kThree, member_by_member::kLastThreeValueSets},
                {kTwo, member_by_member::kLastTwoValueSets}};
  // The reference families must match the panel's families one for one, in count and key.
  for (const auto& [panel, hand] : kHands) {
    ASSERT_EQ(hand.size(), panel->value_sets.size());
    const std::string full = MakeFullSet(panel->width);
    for (std::size_t i = 0; i < hand.size(); ++i) {
      const ValueSetFamily& family = panel->value_sets[i];
      ASSERT_EQ(hand[i].key, family.key);
      // Fixed texts cover empty input, a backwards range, a mix with a stray letter, an oversized
      // range and plain numbers; each value alone and all values joined by commas follow.
      std::vector<std::string> texts{"", "5-3", "3-5,9 x", "0-99", "0 1 2"};
      std::string all;
      for (const std::string_view value : family.values) {
        texts.emplace_back(value);
        all += std::string(value) + ",";
      }
      texts.push_back(all);
      for (const std::string& text : texts) {
        EXPECT_EQ(KeepValueSet(family, full, text), hand[i].apply(full, text))
            << family.key << " " << text;
      }
    }
  }
}

}  // namespace
}  // namespace shrink
