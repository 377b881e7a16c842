// Sum-tail, span and two-code conditions, and SpanOf: the condition text,
// then the list. An input of the condition alone goes against the full set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "filters/three/pair_conditions.h"
#include "filters/three/sum_span_conditions.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/twin_checks.h"
#include "numbers/number_list.h"

namespace {

using namespace shrink;
using fuzz::Twins;

constexpr Twins kTwins[] = {
    {"KeepSumTail/DropSumTail", KeepSumTail, DropSumTail, member_by_member::KeepSumTail,
     member_by_member::DropSumTail},
    {"KeepSpan/DropSpan", KeepSpan, DropSpan, member_by_member::KeepSpan,
     member_by_member::DropSpan},
    {"KeepPairSum/DropPairSum", KeepPairSum, DropPairSum, member_by_member::KeepPairSum,
     member_by_member::DropPairSum},
    {"KeepPairDiff/DropPairDiff", KeepPairDiff, DropPairDiff, member_by_member::KeepPairDiff,
     member_by_member::DropPairDiff},
    {"KeepPairSumOrDiff/DropPairSumOrDiff", KeepPairSumOrDiff, DropPairSumOrDiff,
     member_by_member::KeepPairSumOrDiff, member_by_member::DropPairSumOrDiff},
};

void CheckSpanOf(std::string_view text) {
  const int span = SpanOf(text);
  fuzz::Require(span == member_by_member::SpanOf(text) && span >= 0 && span <= 9, "SpanOf",
                "differs from sorting the digit values", {{"text", text}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string full_three = MakeFullSet(3);
  const auto texts = fuzz::TextsOf(data, size);
  const auto condition = fuzz::TextAt(texts, 0);
  CheckSpanOf(condition);
  if (texts.size() > 1) {
    CheckSpanOf(texts[1]);
    for (const Twins& twins : kTwins) {
      fuzz::CheckTwins<Separators::kSpaces>(twins, texts[1], condition);
    }
    return 0;
  }
  for (const Twins& twins : kTwins) {
    fuzz::CheckTwins<Separators::kSpaces>(twins, full_three, condition, 3);
  }
  return 0;
}
