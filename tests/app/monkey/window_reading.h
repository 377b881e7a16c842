// Finding the windows and the controls the driver acts on, and reading what
// a statistics window shows, straight from the widgets.
#pragma once

#include <QString>

#include "analysis/condition_analysis.h"
#include "tests/app/monkey/actions.h"

class QSpinBox;
class QWidget;

namespace shrink::monkey {

// "编辑框46" for 46.
[[nodiscard]] QString BoxName(int box);

// Whether the top-level `widget` is `window`; `main` is the main window.
[[nodiscard]] bool IsWindowOf(QWidget* widget, WindowId window, const QWidget* main);
[[nodiscard]] bool IsStatistics(WindowId window);
[[nodiscard]] bool IsMoreConditions(WindowId window);

// The control of `window` a screen reader calls `name` (the statistics
// windows' controls are found so).
[[nodiscard]] QWidget* ByAccessibleName(const QWidget* window, const QString& name);

// The min or the max of a statistics window.
[[nodiscard]] QSpinBox* BoundBox(const QWidget* window, bool maximum);

// The tolerance a statistics window shows: its ticked rows in order, min and max.
[[nodiscard]] ToleranceSettings ShownTolerance(const QWidget* window);

// Whether a statistics or 更多条件 window shows the boxes as they are: it
// follows them on a timer, a pause after the last change.
[[nodiscard]] bool Followed(const QWidget* window);

}  // namespace shrink::monkey
