// Bold groups ("123456=123") and sum-span codes ("11,00"): the first byte
// picks which, then come the condition text and the list; an input of the
// condition alone goes against the full set. Both only keep, so their results
// are checked against the list they came from rather than against a twin.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "filters/three/bold_group_conditions.h"
#include "filters/three/digit_conditions.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/list_properties.h"
#include "fuzz/list_under_test.h"
#include "numbers/pieces.h"
#include "tests/support/member_by_member.h"

namespace {

using namespace shrink;
using fuzz::Fail;
using fuzz::Shown;
using List = fuzz::ListUnderTest<Separators::kTyped>;

// A bold group keeps one space after each kept member, the last one too;
// every later condition reads that space as no member.
void CheckBoldGroup(const List& list, std::string_view group) {
  const std::string result = KeepBoldGroup(list.text, group);
  const std::string expected = member_by_member::KeepBoldGroup(list.text, group);
  const auto shown = {Shown{"list", list.text}, Shown{"group", group}, Shown{"result", result},
                      Shown{"plain result", expected}};
  if (result != expected)
    Fail("KeepBoldGroup", "differs from the plain member-by-member scan", shown);
  if (!result.empty() && !result.ends_with(' ')) {
    Fail("KeepBoldGroup", "a kept member lost its trailing space", shown);
  }
  const auto kept = fuzz::MembersOf(result);
  if (list.clean) {
    if (!fuzz::IsSubsequence(kept, list.members)) {
      Fail("KeepBoldGroup", "the result is not a subsequence of the list", shown);
    }
    if (fuzz::StartsWithSpace(result) || result.ends_with("  ")) {
      Fail("KeepBoldGroup", "the result has a space too many at an end", shown);
    }
    if (KeepBoldGroup(result, group) != result) {
      Fail("KeepBoldGroup", "reading its own result again changes it", shown);
    }
    std::string_view without_space = result;
    if (!without_space.empty()) without_space.remove_suffix(1);
    if (DropBoldDigit(result, "") != without_space) {
      Fail("KeepBoldGroup", "a later condition reads the trailing space as a member", shown);
    }
  }
  if (list.full_set_width != 0) {
    fuzz::RequireNumberList(result, kept, list.full_set_width, "KeepBoldGroup", shown);
  }
}

void CheckSumSpanCombo(const List& list, std::string_view codes) {
  const std::string result = KeepSumSpanCombo(list.text, codes);
  const std::string expected = member_by_member::KeepSumSpanCombo(list.text, codes);
  const auto shown = {Shown{"list", list.text}, Shown{"codes", codes}, Shown{"result", result},
                      Shown{"plain result", expected}};
  if (result != expected) {
    Fail("KeepSumSpanCombo", "differs from the plain member-by-member scan", shown);
  }
  if (fuzz::EndsWithSpace(result)) Fail("KeepSumSpanCombo", "the result ends with a space", shown);
  const auto kept = fuzz::MembersOf(result);
  if (list.clean) {
    if (!fuzz::IsSubsequence(kept, list.members)) {
      Fail("KeepSumSpanCombo", "the result is not a subsequence of the list", shown);
    }
    if (fuzz::StartsWithSpace(result)) {
      Fail("KeepSumSpanCombo", "the result starts with a space", shown);
    }
  }
  if (list.full_set_width != 0) {
    fuzz::RequireNumberList(result, kept, list.full_set_width, "KeepSumSpanCombo", shown);
  }
}

using Check = void (*)(const List& list, std::string_view condition);
constexpr Check kChecks[] = {CheckBoldGroup, CheckSumSpanCombo};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [index, texts] = fuzz::PickOperation(data, size, std::size(kChecks));
  const auto condition = fuzz::TextAt(texts, 0);
  if (texts.size() > 1) {
    kChecks[index](List(texts[1]), condition);
  } else {
    kChecks[index](fuzz::FullSetUnderTest<Separators::kTyped>(3), condition);
  }
  return 0;
}
