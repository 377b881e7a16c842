// Value-set conditions (更多条件): a property of a member, such as its digit
// sum or its pattern, and the values of it the user keeps. Every family is a
// row of data (value_set_tables.h); one generic condition serves them all.
//
// A family's text lists values separated as typed lists are (spaces, commas,
// tabs, "\r\n"); repeats and empty pieces are ignored. A numeric family
// (和值, 最大码 …, whose values are 0, 1, 2 …) also takes a number with
// leading zeros ("05") and a range "a-b" that runs forwards within the
// family. Anything else is refused (ValueSetRefusal); the condition itself
// reads a refused piece as a value no member has.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shrink {

struct ValueSetFamily {
  // The condition's box number; no box of the main window's form has it.
  int box;
  // The condition's key in schemes, statistics and the command line.
  std::string_view key;
  // The members it tests: 3 for 000-999, 2 for 00-99.
  int width;
  // Whether the values are the numbers 0, 1, 2 … written in decimal, so that
  // numbers and ranges may be typed.
  bool numeric;
  // The values in the order a canonical text lists them.
  std::span<const std::string_view> values;
  // The index in `values` of a member's value (the member given as its
  // number, 0-999 or 0-99), or -1 when the member has none (组六形态 of a
  // member with a repeated digit).
  int (*value_of)(int member);
};

// Whether the text holds no piece at all, only separators ("", ",", "\r\n").
[[nodiscard]] bool ListsNoPiece(std::string_view text);

// Which values of `family` the text lists, by index in family.values. A
// refused piece lists nothing.
[[nodiscard]] std::vector<bool> ListedValues(const ValueSetFamily& family, std::string_view text);

// Why `family` cannot take `text` (an unknown value, a range that runs
// backwards or past the family), naming the first piece at fault and the
// condition; the empty text when it can.
[[nodiscard]] std::string ValueSetRefusal(const ValueSetFamily& family, std::string_view text);

// The canonical text of the listed values: each once, in the family's order,
// single spaces, ranges written out. No value listed gives the empty text.
[[nodiscard]] std::string ValueSetText(const ValueSetFamily& family,
                                       const std::vector<bool>& listed);

// The values in short, for help texts: "0-27", "0-29 30+", "豹子 组三 组六".
[[nodiscard]] std::string ValuesSummary(const ValueSetFamily& family);

// ValueSetText of the values `text` lists.
[[nodiscard]] std::string CanonicalValueSetText(const ValueSetFamily& family,
                                                std::string_view text);

// Members of `list` (a built list) whose value `text` lists; a piece that is
// no number of the family's width has no value and is dropped.
[[nodiscard]] std::string KeepValueSet(const ValueSetFamily& family, std::string_view list,
                                       std::string_view text);

// KeepValueSet of the family kTable[kIndex], as a plain Condition, so that a
// family takes its place in a pipeline like any other condition.
template <const auto& kTable, std::size_t kIndex>
[[nodiscard]] std::string KeepValueSetOf(std::string_view list, std::string_view text) {
  return KeepValueSet(kTable[kIndex], list, text);
}

}  // namespace shrink
