// Sum-tail, span and two-code conditions, and SpanOf: the first byte picks a
// twin pair, then come the condition text and the list. An input of the
// condition alone goes against the full set.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "filters/three/pair_conditions.h"
#include "filters/three/sum_span_conditions.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/twin_checks.h"
#include "numbers/pieces.h"
#include "tests/support/member_by_member.h"

namespace {

using namespace shrink;
using fuzz::Twins;

constexpr Twins kTwins[] = {
    {"KeepSumTail/DropSumTail", KeepSumTail, DropSumTail, member_by_member::KeepSumTail,
     member_by_member::DropSumTail, 3},
    {"KeepSpan/DropSpan", KeepSpan, DropSpan, member_by_member::KeepSpan,
     member_by_member::DropSpan, 3},
    {"KeepPairSum/DropPairSum", KeepPairSum, DropPairSum, member_by_member::KeepPairSum,
     member_by_member::DropPairSum, 3},
    {"KeepPairDiff/DropPairDiff", KeepPairDiff, DropPairDiff, member_by_member::KeepPairDiff,
     member_by_member::DropPairDiff, 3},
    {"KeepPairSumOrDiff/DropPairSumOrDiff", KeepPairSumOrDiff, DropPairSumOrDiff,
     member_by_member::KeepPairSumOrDiff, member_by_member::DropPairSumOrDiff, 3},
};

void CheckSpanOf(std::string_view text) {
  const int span = SpanOf(text);
  fuzz::Require(span == member_by_member::SpanOf(text) && span >= 0 && span <= 9, "SpanOf",
                "differs from sorting the digit values", {{"text", text}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [index, texts] = fuzz::PickOperation(data, size, std::size(kTwins));
  for (const std::string_view text : texts) CheckSpanOf(text);
  fuzz::CheckTwinsOnInput<Separators::kSpaces>(kTwins[index], texts);
  return 0;
}
