// The value set behind a step's box, of a value-set condition or of a
// history condition (whose text reads as a value set's). It sits above both
// families, so that neither reaches into the other.
#pragma once

#include "filters/value_sets/value_set_family.h"

namespace shrink {

// The family whose box is `box`, or nullptr when no family has it. A history
// condition's text reads as a value set's, so its family's `set` is found too.
[[nodiscard]] const ValueSetFamily* FindValueSetFamily(int box);

}  // namespace shrink
