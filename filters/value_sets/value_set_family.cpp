/*
 * Reads and applies a value-set family's text. ReadPiece turns each non-empty piece into a
 * PieceReading. That reading is an exact value, a decimal number or forward range over a numeric
 * family's number values, or a refusal message. ListedMask folds a text's readings into bits by
 * value index, and ListedValues, CanonicalValueSetText and KeepValueSet build on that mask.
 * ValueSetRefusal keeps only the first refusal. A refused reading spans no index, so it adds no
 * bit.
 */
#include "filters/value_sets/value_set_family.h"

#include <cstdint>
#include <optional>

#include "numbers/list_builder.h"
#include "numbers/member_places.h"
#include "numbers/pieces.h"
#include "numbers/quoted.h"

namespace shrink {
namespace {

// A number typed in a numeric family: digits only, at most this many (longer
// is past every family anyway, and never overflows).
constexpr std::size_t kMostDigits = 6;

// The value of an unsigned decimal piece, or -1 when it is not one.
int DecimalOf(std::string_view piece) {
  // Six digits at most keep the value under 1,000,000, so the int never overflows. An over-long or
  // empty piece gives -1.
  if (piece.empty() || piece.size() > kMostDigits) return -1;
  int value = 0;
  for (const char c : piece) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Unlike DecimalOf, this takes any length. ReadPiece picks the number or range shape first, and an
// over-long piece then fails there on DecimalOf's -1.
bool AllDigits(std::string_view piece) {
  if (piece.empty()) return false;
  for (const char c : piece) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// What one piece of a family's text lists: the values first ... last, or a
// refusal.
struct PieceReading {
  int first = 0;
  // A last below first makes the default an empty span, so a refusal lists nothing.
  int last = -1;
  std::string refusal;
};

// How many values of a numeric family are numbers: those that read as their
// own index. A value after them stands for more ("30+" of an omission).
int NumberValues(const ValueSetFamily& family) {
  // Stops at the first value that is not its own decimal index. kNumbersTo27 gives 28, and a
  // family of names such as 豹子 gives 0.
  int count = 0;
  while (static_cast<std::size_t>(count) < family.values.size() &&
         family.values[static_cast<std::size_t>(count)] == std::to_string(count)) {
    ++count;
  }
  return count;
}

std::string ValuesHint(const ValueSetFamily& family) {
  if (family.numeric) {
    std::string hint = "可取 0 至 " + std::to_string(NumberValues(family) - 1);
    for (std::size_t index = static_cast<std::size_t>(NumberValues(family));
         index < family.values.size(); ++index) {
      hint += " 与 " + std::string(family.values[index]);
    }
    return hint;
  }
  std::string hint = "可取";
  for (const std::string_view value : family.values) hint += " " + std::string(value);
  return hint;
}

std::string UnknownValue(const ValueSetFamily& family, std::string_view piece) {
  return Quoted(family.key) + "中没有 " + Quoted(piece) + " 这个值（" + ValuesHint(family) + "）";
}

// An exact value wins first. Tracing 后二和值 with its 19 numbers: "05" reads as 5 and "3-7" as 3 to
// 7. "7-3" is refused with "3-7" suggested, and "3-20" is refused as past 0 至 18.
PieceReading ReadPiece(const ValueSetFamily& family, std::string_view piece) {
  for (int index = 0; index < static_cast<int>(family.values.size()); ++index) {
    if (family.values[static_cast<std::size_t>(index)] == piece) return {index, index, {}};
  }
  if (!family.numeric) return {0, -1, UnknownValue(family, piece)};
  // Numbers and ranges name the values that are numbers only.
  const int size = NumberValues(family);
  if (AllDigits(piece)) {
    const int value = DecimalOf(piece);
    if (value < 0 || value >= size) return {0, -1, UnknownValue(family, piece)};
    return {value, value, {}};
  }
  // Only the first dash splits, so "1-2-3" leaves "2-3" as the right side and is refused. "-5" has
  // an empty left side and is refused too.
  const std::size_t dash = piece.find('-');
  if (dash == std::string_view::npos || !AllDigits(piece.substr(0, dash)) ||
      !AllDigits(piece.substr(dash + 1))) {
    return {0, -1, UnknownValue(family, piece)};
  }
  const int first = DecimalOf(piece.substr(0, dash));
  const int last = DecimalOf(piece.substr(dash + 1));
  if (first < 0 || last < 0 || first >= size || last >= size) {
    return {0, -1,
            Quoted(family.key) + "的范围 " + Quoted(piece) + " 超出了 0 至 " +
                std::to_string(size - 1)};
  }
  if (first > last) {
    return {0, -1,
            Quoted(family.key) + "的范围 " + Quoted(piece) + " 前大后小，应写作 " +
                Quoted(std::to_string(last) + "-" + std::to_string(first))};
  }
  return {first, last, {}};
}

// Calls fn(reading) for each non-empty piece of the text.
template <class Fn>
void ForEachReading(const ValueSetFamily& family, std::string_view text, Fn&& fn) {
  // Empty pieces, such as the one between two adjacent separators, are skipped.
  ForEachPiece<Separators::kTyped>(text, [&](std::string_view piece) {
    if (!piece.empty()) fn(ReadPiece(family, piece));
  });
}

// The listed values as bits by index; a family has at most 64 values.
std::uint64_t ListedMask(const ValueSetFamily& family, std::string_view text) {
  // A repeated value sets the same bit again, which is how repeats are ignored.
  std::uint64_t mask = 0;
  ForEachReading(family, text, [&mask](const PieceReading& reading) {
    for (int index = reading.first; index <= reading.last; ++index) {
      mask |= std::uint64_t{1} << index;
    }
  });
  return mask;
}

}  // namespace

// Only whether pieces are present counts, not whether the family takes them.
bool ListsNoPiece(std::string_view text) {
  bool none = true;
  ForEachPiece<Separators::kTyped>(text, [&none](std::string_view piece) {
    if (!piece.empty()) none = false;
  });
  return none;
}

std::vector<bool> ListedValues(const ValueSetFamily& family, std::string_view text) {
  const std::uint64_t mask = ListedMask(family, text);
  std::vector<bool> listed(family.values.size());
  for (std::size_t index = 0; index < listed.size(); ++index) listed[index] = (mask >> index) & 1;
  return listed;
}

// Once refusal is non-empty, later readings leave it alone. A text with no refused piece gives the
// empty string.
std::string ValueSetRefusal(const ValueSetFamily& family, std::string_view text) {
  std::string refusal;
  ForEachReading(family, text, [&refusal](PieceReading reading) {
    if (refusal.empty()) refusal = std::move(reading.refusal);
  });
  return refusal;
}

// Stops at the shorter of the two, so a short `listed` leaves the later values unlisted.
std::string ValueSetText(const ValueSetFamily& family, const std::vector<bool>& listed) {
  std::string text;
  for (std::size_t index = 0; index < family.values.size() && index < listed.size(); ++index) {
    if (!listed[index]) continue;
    if (!text.empty()) text.push_back(' ');
    text += family.values[index];
  }
  return text;
}

// A numeric family's number values collapse to "0-N", and any further values follow. kNumbersTo9
// gives "0-9".
std::string ValuesSummary(const ValueSetFamily& family) {
  std::size_t index = 0;
  std::string summary;
  if (family.numeric) {
    index = static_cast<std::size_t>(NumberValues(family));
    summary = "0-" + std::to_string(index - 1);
  }
  for (; index < family.values.size(); ++index) {
    if (!summary.empty()) summary.push_back(' ');
    summary += family.values[index];
  }
  return summary;
}

std::string CanonicalValueSetText(const ValueSetFamily& family, std::string_view text) {
  return ValueSetText(family, ListedValues(family, text));
}

// The mask is built once for the whole list. A member whose value_of is -1 is dropped whatever the
// text lists.
std::string KeepValueSet(const ValueSetFamily& family, std::string_view list,
                         std::string_view text) {
  const std::uint64_t listed = ListedMask(family, text);
  return FilterMembers<Separators::kSpaces>(list, Take::kMatching, [&](std::string_view member) {
    const std::optional<int> number = MemberValue(member, family.width);
    if (!number) return false;
    const int index = family.value_of(*number);
    return index >= 0 && ((listed >> index) & 1);
  });
}

}  // namespace shrink
