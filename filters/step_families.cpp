/*
 * Finds the value set behind a box, searching both panels' plain value-set tables before the
 * history tables.
 */
#include "filters/step_families.h"

#include "filters/history_sets/history_steps.h"
#include "filters/value_sets/value_set_tables.h"

namespace shrink {

const ValueSetFamily* FindValueSetFamily(int box) {
  for (const ValueSetFamily& family : value_sets::kLastThreeFamilies) {
    if (family.box == box) return &family;
  }
  for (const ValueSetFamily& family : value_sets::kLastTwoFamilies) {
    if (family.box == box) return &family;
  }
  // For a history box, the value set embedded in its family is returned.
  if (const HistoryFamily* history = FindHistoryFamily(box)) return &history->set;
  return nullptr;
}

}  // namespace shrink
