// Digit and place conditions of both panels: the condition text, then the
// list. An input of the condition alone goes against both full sets.
#include <cstddef>
#include <cstdint>
#include <string>

#include "filters/ones_digit_conditions.h"
#include "filters/three/digit_conditions.h"
#include "filters/two/two_digit_conditions.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/twin_checks.h"
#include "numbers/number_list.h"

namespace {

using namespace shrink;
using fuzz::Twins;

constexpr Twins kLastThreeTwins[] = {
    {"KeepBoldDigit/DropBoldDigit", KeepBoldDigit, DropBoldDigit, member_by_member::KeepBoldDigit,
     member_by_member::DropBoldDigit},
    {"KeepHundredsDigit/DropHundredsDigit", KeepHundredsDigit, DropHundredsDigit,
     member_by_member::KeepHundredsDigit, member_by_member::DropHundredsDigit},
    {"KeepTensDigit/DropTensDigit", KeepTensDigit, DropTensDigit, member_by_member::KeepTensDigit,
     member_by_member::DropTensDigit},
    {"KeepOnesDigit/DropOnesDigit", KeepOnesDigit, DropOnesDigit, member_by_member::KeepOnesDigit,
     member_by_member::DropOnesDigit},
};

// The last-two panel shares the ones-digit pair with the last-three panel.
constexpr Twins kLastTwoTwins[] = {
    {"KeepBoldTwo/DropBoldTwo", KeepBoldTwo, DropBoldTwo, member_by_member::KeepBoldTwo,
     member_by_member::DropBoldTwo},
    {"KeepTensTwo/DropTensTwo", KeepTensTwo, DropTensTwo, member_by_member::KeepTensTwo,
     member_by_member::DropTensTwo},
    {"KeepOnesDigit/DropOnesDigit", KeepOnesDigit, DropOnesDigit, member_by_member::KeepOnesDigit,
     member_by_member::DropOnesDigit},
    {"KeepSumTailTwo/DropSumTailTwo", KeepSumTailTwo, DropSumTailTwo,
     member_by_member::KeepSumTailTwo, member_by_member::DropSumTailTwo},
    {"KeepSpanTwo/DropSpanTwo", KeepSpanTwo, DropSpanTwo, member_by_member::KeepSpanTwo,
     member_by_member::DropSpanTwo},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string full_three = MakeFullSet(3);
  static const std::string full_two = MakeFullSet(2);
  const auto texts = fuzz::TextsOf(data, size);
  const auto condition = fuzz::TextAt(texts, 0);
  if (texts.size() > 1) {
    for (const Twins& twins : kLastThreeTwins) {
      fuzz::CheckTwins<Separators::kSpaces>(twins, texts[1], condition);
    }
    for (const Twins& twins : kLastTwoTwins) {
      fuzz::CheckTwins<Separators::kSpaces>(twins, texts[1], condition);
    }
    return 0;
  }
  for (const Twins& twins : kLastThreeTwins) {
    fuzz::CheckTwins<Separators::kSpaces>(twins, full_three, condition, 3);
  }
  for (const Twins& twins : kLastTwoTwins) {
    fuzz::CheckTwins<Separators::kSpaces>(twins, full_two, condition, 2);
  }
  return 0;
}
