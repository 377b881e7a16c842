// 查号 of 条件统计与容错: which filled conditions a member the user types fails.
#pragma once

#include <QString>
#include <span>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink::gui {

// The answer to `typed`, a member of the full set of masks.width digits
// (full-width digits and spaces around them are taken too):
// "123：错2个 — 定胆码、胆组②" or "123：全部通过". Anything else gets a short
// hint of what to type; the empty text gets the empty answer.
[[nodiscard]] QString CheckAnswer(const QString& typed, const shrink::FailMasks& masks,
                                  std::span<const shrink::FilledCondition> conditions);

}  // namespace shrink::gui
