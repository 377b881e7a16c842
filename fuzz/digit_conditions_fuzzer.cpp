// Digit and place conditions of both panels: the first byte picks a twin
// pair, then come the condition text and the list. An input of the condition
// alone goes against the pair's full set.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "filters/ones_digit_conditions.h"
#include "filters/three/digit_conditions.h"
#include "filters/two/two_digit_conditions.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/twin_checks.h"
#include "numbers/pieces.h"
#include "tests/support/member_by_member.h"

namespace {

using namespace shrink;
using fuzz::Twins;

// The last-two panel shares the ones-digit pair with the last-three panel, so
// it is here for both widths.
constexpr Twins kTwins[] = {
    {"KeepBoldDigit/DropBoldDigit", KeepBoldDigit, DropBoldDigit, member_by_member::KeepBoldDigit,
     member_by_member::DropBoldDigit, 3},
    {"KeepHundredsDigit/DropHundredsDigit", KeepHundredsDigit, DropHundredsDigit,
     member_by_member::KeepHundredsDigit, member_by_member::DropHundredsDigit, 3},
    {"KeepTensDigit/DropTensDigit", KeepTensDigit, DropTensDigit, member_by_member::KeepTensDigit,
     member_by_member::DropTensDigit, 3},
    {"KeepOnesDigit/DropOnesDigit", KeepOnesDigit, DropOnesDigit, member_by_member::KeepOnesDigit,
     member_by_member::DropOnesDigit, 3},
    {"KeepBoldTwo/DropBoldTwo", KeepBoldTwo, DropBoldTwo, member_by_member::KeepBoldTwo,
     member_by_member::DropBoldTwo, 2},
    {"KeepTensTwo/DropTensTwo", KeepTensTwo, DropTensTwo, member_by_member::KeepTensTwo,
     member_by_member::DropTensTwo, 2},
    {"KeepOnesDigit/DropOnesDigit", KeepOnesDigit, DropOnesDigit, member_by_member::KeepOnesDigit,
     member_by_member::DropOnesDigit, 2},
    {"KeepSumTailTwo/DropSumTailTwo", KeepSumTailTwo, DropSumTailTwo,
     member_by_member::KeepSumTailTwo, member_by_member::DropSumTailTwo, 2},
    {"KeepSpanTwo/DropSpanTwo", KeepSpanTwo, DropSpanTwo, member_by_member::KeepSpanTwo,
     member_by_member::DropSpanTwo, 2},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [index, texts] = fuzz::PickOperation(data, size, std::size(kTwins));
  fuzz::CheckTwinsOnInput<Separators::kSpaces>(kTwins[index], texts);
  return 0;
}
