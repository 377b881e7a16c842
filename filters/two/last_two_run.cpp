/*
 * Runs and empties the last-two panel through the shared panel routines, passing kLastTwoPanel.
 */
#include "filters/two/last_two_run.h"

#include "filters/panels.h"

namespace shrink {

void ShrinkLastTwo(Boxes& boxes) { RunPanel(kLastTwoPanel, boxes); }

void ClearLastTwo(Boxes& boxes) { ClearPanel(kLastTwoPanel, boxes); }

}  // namespace shrink
