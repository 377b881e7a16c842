// The checks every keep condition and its drop twin go through, on any list
// and on the full set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filters/boxes.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/list_properties.h"
#include "fuzz/list_under_test.h"
#include "numbers/pieces.h"
#include "tests/support/split_check.h"

namespace shrink::fuzz {

// A keep condition, its drop twin, their plain scans, and the width (2 or 3)
// of the full set an input without a list checks them against.
struct Twins {
  std::string_view name;
  Condition keep;
  Condition drop;
  Condition reference_keep;
  Condition reference_drop;
  int width;
};

// Checks a keep condition and its drop twin on `list`, which the condition
// cuts into members by `kSeparators`.
template <Separators kSeparators>
void CheckTwins(const Twins& twins, const ListUnderTest<kSeparators>& list,
                std::string_view condition) {
  const std::string keep = twins.keep(list.text, condition);
  const std::string drop = twins.drop(list.text, condition);
  const std::string expected_keep = twins.reference_keep(list.text, condition);
  const std::string expected_drop = twins.reference_drop(list.text, condition);
  const auto shown = {Shown{"list", list.text},
                      Shown{"condition", condition},
                      Shown{"keep", keep},
                      Shown{"drop", drop},
                      Shown{"plain keep", expected_keep},
                      Shown{"plain drop", expected_drop}};
  if (keep != expected_keep || drop != expected_drop) {
    Fail(twins.name, "differs from the plain member-by-member scan", shown);
  }
  if (EndsWithSpace(keep) || EndsWithSpace(drop)) {
    Fail(twins.name, "a result ends with a space", shown);
  }
  if (!list.clean && list.full_set_width == 0) return;
  const std::vector<std::string_view> kept = MembersOf(keep);
  const std::vector<std::string_view> dropped = MembersOf(drop);
  if (list.clean) {
    const std::string fault = test_support::SplitFault(list.members, kept, dropped);
    if (!fault.empty()) Fail(twins.name, "keep and drop do not split the list: " + fault, shown);
    if (StartsWithSpace(keep) || StartsWithSpace(drop)) {
      Fail(twins.name, "a result starts with a space", shown);
    }
  }
  if (list.full_set_width != 0) {
    RequireNumberList(keep, kept, list.full_set_width, twins.name, shown);
    RequireNumberList(drop, dropped, list.full_set_width, twins.name, shown);
  }
}

// The input's texts are the condition, then the list; without a list the
// twins go against their full set.
template <Separators kSeparators>
void CheckTwinsOnInput(const Twins& twins, const std::vector<std::string_view>& texts) {
  const std::string_view condition = TextAt(texts, 0);
  if (texts.size() > 1) {
    CheckTwins(twins, ListUnderTest<kSeparators>(texts[1]), condition);
  } else {
    CheckTwins(twins, FullSetUnderTest<kSeparators>(twins.width), condition);
  }
}

}  // namespace shrink::fuzz
