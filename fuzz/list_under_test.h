// A list an operation is checked on, cut into members once for every check
// that reads it; the full sets are cut once for the whole run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/list_properties.h"
#include "numbers/number_list.h"
#include "numbers/pieces.h"

namespace shrink::fuzz {

// A list and its members, with whether they are clean (see HasCleanMembers).
// A `full_set_width` of 2 or 3 says the list is MakeFullSet of that width, so
// every result must be a NumberList.
template <Separators kSeparators>
struct ListUnderTest {
  explicit ListUnderTest(std::string_view list, int width = 0)
      : text(list),
        members(PiecesOf<kSeparators>(list)),
        clean(HasCleanMembers(members)),
        full_set_width(width) {}

  std::string_view text;
  std::vector<std::string_view> members;
  bool clean;
  int full_set_width;
};

// MakeFullSet of the width, cut once for the whole run.
template <Separators kSeparators>
const ListUnderTest<kSeparators>& FullSetUnderTest(int width) {
  static const std::string two = MakeFullSet(2);
  static const std::string three = MakeFullSet(3);
  static const ListUnderTest<kSeparators> two_list(two, 2);
  static const ListUnderTest<kSeparators> three_list(three, 3);
  return width == 2 ? two_list : three_list;
}

}  // namespace shrink::fuzz
