/*
 * Finds the value-set family behind a box number by searching the last-three table, then the
 * last-two table, giving nullptr when neither has it.
 */
#include "filters/value_sets/value_set_steps.h"

namespace shrink {

const ValueSetFamily* FindValueSetFamily(int box) {
  for (const ValueSetFamily& family : value_sets::kLastThreeFamilies) {
    if (family.box == box) return &family;
  }
  for (const ValueSetFamily& family : value_sets::kLastTwoFamilies) {
    if (family.box == box) return &family;
  }
  return nullptr;
}

}  // namespace shrink
