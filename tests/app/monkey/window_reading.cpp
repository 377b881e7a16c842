/*
 * Lets the driver find top-level windows by class and, where both panels share a class, by title.
 * It also finds controls by accessible name and reads a statistics window's tolerance from its
 * table model and spin boxes. ShownTolerance builds on BoundBox, which builds on ByAccessibleName.
 */
#include "tests/app/monkey/window_reading.h"

#include <QAbstractItemModel>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include "app/windows/condition_table_model.h"
#include "app/windows/form_boxes.h"
#include "app/windows/intersect_windows.h"
#include "app/windows/more_conditions_window.h"
#include "app/windows/panel_follower.h"
#include "app/windows/statistics_window.h"
#include "app/windows/three_two_tool_window.h"

namespace shrink::monkey {

QString BoxName(int box) { return QString::fromUtf8(gui::BoxObjectName(box)); }

bool IsWindowOf(QWidget* widget, WindowId window, const QWidget* main) {
  switch (window) {
    case WindowId::kMain:
      return widget == main;
    case WindowId::kLastThreeIntersect:
      return qobject_cast<gui::LastThreeIntersectWindow*>(widget) != nullptr;
    case WindowId::kLastTwoIntersect:
      return qobject_cast<gui::LastTwoIntersectWindow*>(widget) != nullptr;
    case WindowId::kThreeTwoTool:
      return qobject_cast<gui::ThreeTwoToolWindow*>(widget) != nullptr;
    case WindowId::kLastThreeStatistics:
    case WindowId::kLastTwoStatistics:
      // Both panels' statistics windows share one class, so the title, compared with WindowName of
      // the same id, tells them apart.
      return qobject_cast<gui::StatisticsWindow*>(widget) != nullptr &&
             widget->windowTitle() == WindowName(window);
    case WindowId::kLastThreeMore:
    case WindowId::kLastTwoMore:
      return qobject_cast<gui::MoreConditionsWindow*>(widget) != nullptr &&
             widget->windowTitle() == WindowName(window);
  }
  // Reached only for a value outside the enumerators.
  return false;
}

bool Followed(const QWidget* window) {
  // Expects the window to have a PanelFollower as a direct child.
  const auto* follower =
      window->findChild<gui::PanelFollower*>(QString(), Qt::FindDirectChildrenOnly);
  // The window counts as caught up when none of the follower's own timers is running, that is, no
  // refresh is still pending after a change.
  for (const QTimer* timer : follower->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
    if (timer->isActive()) return false;
  }
  return true;
}

bool IsStatistics(WindowId window) {
  return window == WindowId::kLastThreeStatistics || window == WindowId::kLastTwoStatistics;
}

bool IsMoreConditions(WindowId window) {
  return window == WindowId::kLastThreeMore || window == WindowId::kLastTwoMore;
}

QWidget* ByAccessibleName(const QWidget* window, const QString& name) {
  // Searches every descendant, not only direct children, and returns the first match or null when
  // no control has the name.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->accessibleName() == name) return child;
  }
  return nullptr;
}

QSpinBox* BoundBox(const QWidget* window, bool maximum) {
  // Null when no control has that name or when it is not a spin box.
  return qobject_cast<QSpinBox*>(ByAccessibleName(
      window, maximum ? QStringLiteral("允许错的最多个数") : QStringLiteral("允许错的最少个数")));
}

ToleranceSettings ShownTolerance(const QWidget* window) {
  ToleranceSettings shown;
  // Takes the window's first table view as the condition table.
  const QAbstractItemModel* table = window->findChild<QTableView*>()->model();
  for (int row = 0; row < table->rowCount(); ++row) {
    const QModelIndex tick = table->index(row, gui::ConditionTableModel::kTolerant);
    // A row counts only when fully Checked, and rows are walked top to bottom, so ticked keeps the
    // table's order.
    if (table->data(tick, Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked) {
      shown.ticked.push_back(
          table->data(table->index(row, gui::ConditionTableModel::kKey)).toString().toStdString());
    }
  }
  // The bounds come from the spin boxes, not from the model.
  shown.min = BoundBox(window, false)->value();
  shown.max = BoundBox(window, true)->value();
  return shown;
}

}  // namespace shrink::monkey
