#include "analysis/members_kept.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "numbers/member_places.h"
#include "numbers/number_list.h"
#include "numbers/pieces.h"

namespace shrink {

int FullSetSize(int width) {
  if (width == 2) return 100;
  if (width == 3) return 1000;
  throw std::invalid_argument("a panel's numbers have 2 or 3 digits, not " + std::to_string(width));
}

std::vector<bool> MembersKept(const ConditionCall& condition, std::string_view text, int width) {
  std::vector<bool> kept(static_cast<std::size_t>(FullSetSize(width)), false);
  const std::string result = condition(MakeFullSet(width), text);
  // The result is members of the full set, each followed by a space but the
  // last; a bold group leaves that last space too, which the split ignores.
  // Anything else in it would be no member of the full set, and so kept by none.
  ForEachPiece<Separators::kSpaces>(result, [&](std::string_view member) {
    if (const std::optional<int> value = MemberValue(member, width)) {
      kept[static_cast<std::size_t>(*value)] = true;
    }
  });
  return kept;
}

}  // namespace shrink
