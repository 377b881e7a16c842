// A condition read as a test of each member of a full set. A condition keeps
// or drops every member by itself (see `Condition` in filters/boxes.h), so one
// application to the full set answers for every member at once, and a member
// that passes there passes wherever the run meets it.
#pragma once

#include <string_view>
#include <vector>

#include "filters/boxes.h"

namespace shrink {

// Whether each member of the full set of `width` (2 or 3; index = the
// member's value) passes `condition` with the box text `text`: the condition
// is applied once, to the full set, and its result read back.
[[nodiscard]] std::vector<bool> MembersKept(const ConditionCall& condition, std::string_view text,
                                            int width);

// The number of members of the full set of `width` (2 or 3): 100 or 1000.
[[nodiscard]] int FullSetSize(int width);

}  // namespace shrink
