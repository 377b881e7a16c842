/*
 * Connects the last-three panel's 缩水 and 清空 to the shared panel run and clear.
 */
#include "filters/three/last_three_run.h"

#include "filters/panels.h"

namespace shrink {

// No draws are passed, so a filled history condition throws HistoryNeeded.
void ShrinkLastThree(Boxes& boxes) { RunPanel(kLastThreePanel, boxes); }

void ClearLastThree(Boxes& boxes) { ClearPanel(kLastThreePanel, boxes); }

}  // namespace shrink
