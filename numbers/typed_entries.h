// The entries of a typed list (a base pasted into a list box), for exact-text
// lookups in time linear in the text: a base of a million entries is read
// once, not once per member.
//
// Lifetime: a TypedEntries keeps a view of the typed text, not a copy (a base
// can be megabytes), and reads it again on the first lookup of a key that is
// no number of the width. The text must outlive the TypedEntries and stay
// unchanged while it is in use: build it over a text the caller holds for the
// whole lookup, as FilterByTypedEntries does, never over a temporary.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "numbers/list_builder.h"
#include "numbers/pieces.h"

namespace shrink {

class TypedEntries {
 public:
  // `width` is the width of the numbers the caller looks up. For a width of
  // at most kTableWidth, entries of exactly that many digits go into a table
  // of the 10^width numbers; a wider width keeps every entry as text, so any
  // width is safe and every key is still found exactly.
  TypedEntries(std::string_view typed, int width);

  // Whether some entry equals `key` byte for byte ("7" never equals "007").
  [[nodiscard]] bool Contains(std::string_view key) const;

 private:
  [[nodiscard]] std::optional<int> NumberOf(std::string_view text) const;

  // The widest numbers the table holds: the last-three numbers 000 to 999.
  static constexpr int kTableWidth = 3;
  static constexpr std::size_t kTableSize = [] {
    std::size_t size = 1;
    for (int digit = 0; digit < kTableWidth; ++digit) size *= 10;
    return size;
  }();

  std::string_view typed_;
  int width_;
  std::array<bool, kTableSize> numbers_{};
  // Every other entry (empty, short, long, not digits). Only keys that are no
  // number of the width need it, which built lists never hold, so it is made
  // on the first such key.
  mutable std::optional<std::unordered_set<std::string_view>> others_;
};

// The test of the direct list conditions: the member itself is an entry.
[[nodiscard]] inline bool IsListed(std::string_view member, const TypedEntries& entries) {
  return entries.Contains(member);
}

// The members of `list` for which `matches(member, entries)` holds, or does
// not, as a list without trailing spaces. The list is cut like the typed text.
template <class Matches>
[[nodiscard]] std::string FilterByTypedEntries(std::string_view list, std::string_view typed,
                                               int width, Take take, Matches&& matches) {
  const TypedEntries entries(typed, width);
  return FilterMembers<Separators::kTyped>(
      list, take, [&](std::string_view member) { return matches(member, entries); });
}

}  // namespace shrink
