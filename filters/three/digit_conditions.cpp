/*
 * Filters for the last-three panel's digit boxes. Each predicate tests one or more of a member's
 * places against the digits a condition lists. Every Keep/Drop pair passes the same predicate to
 * FilterByListedDigits, Keep with Take::kMatching and Drop with Take::kNotMatching.
 */
#include "filters/three/digit_conditions.h"

#include "numbers/listed_digits.h"
#include "numbers/member_places.h"

namespace shrink {
namespace {

bool HasBoldDigit(std::string_view member, const ListedDigits& digits) {
  // Any one place is enough: with "5" listed, 153 matches through its second digit.
  return digits.Has(LastOf(member)) || digits.Has(SecondOf(member)) || digits.Has(FirstOf(member));
}

bool HasHundredsDigit(std::string_view member, const ListedDigits& digits) {
  // With "1" listed, 153 matches and 513 does not.
  return digits.Has(FirstOf(member));
}

bool HasTensDigit(std::string_view member, const ListedDigits& digits) {
  // With "5" listed, 153 matches and 513 does not.
  return digits.Has(SecondOf(member));
}

}  // namespace

std::string KeepBoldDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kMatching, HasBoldDigit);
}
std::string DropBoldDigit(std::string_view list, std::string_view condition) {
  // Removes every member with a listed digit anywhere: with "0" listed, 105 and 900 both go.
  return FilterByListedDigits(list, condition, Take::kNotMatching, HasBoldDigit);
}

std::string KeepHundredsDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kMatching, HasHundredsDigit);
}
std::string DropHundredsDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kNotMatching, HasHundredsDigit);
}

std::string KeepTensDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kMatching, HasTensDigit);
}
std::string DropTensDigit(std::string_view list, std::string_view condition) {
  return FilterByListedDigits(list, condition, Take::kNotMatching, HasTensDigit);
}

}  // namespace shrink
