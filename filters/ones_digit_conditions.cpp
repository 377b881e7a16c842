/*
 * Keeps or drops members by whether their last character is among the digits a condition lists;
 * both filters share one predicate and differ only in the Take mode.
 */
#include "filters/ones_digit_conditions.h"

#include "numbers/listed_digits.h"
#include "numbers/member_places.h"

namespace shrink {
namespace {

// Only the final byte is tested, so widths 2 and 3 both work.
bool HasOnesDigit(std::string_view member, const ListedDigits& digits) {
  return digits.Has(LastOf(member));
}

}  // namespace

std::string KeepOnesDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kMatching, HasOnesDigit);
}
std::string DropOnesDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kNotMatching, HasOnesDigit);
}

}  // namespace shrink
