// How a failure report shows what it compares: texts cut short with what
// cannot be seen spelled out, and tolerance settings.
#pragma once

#include <QString>

#include "analysis/condition_analysis.h"

namespace shrink::monkey {

// The first characters, in quotes, with control characters, line and
// paragraph separators and the no-break space as \uXXXX.
[[nodiscard]] QString Shown(const QString& text);

// Both texts, and where they first differ.
[[nodiscard]] QString Difference(const QString& expected, const QString& actual);

// "[定胆码 胆组①] 0 to 1".
[[nodiscard]] QString Spelled(const ToleranceSettings& settings);

}  // namespace shrink::monkey
