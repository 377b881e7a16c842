/*
 * Calls a callback on each left-button double-click. A scroll area is watched through its
 * viewport, which is what receives the mouse. The filter is parented to the object it watches.
 */
#include "app/toolkit/double_click_filter.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

namespace shrink::gui {

void DoubleClickFilter::Install(QWidget* box, std::function<void()> on_double_click) {
  QWidget* watched = box;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) watched = area->viewport();
  watched->installEventFilter(new DoubleClickFilter(watched, std::move(on_double_click)));
}

DoubleClickFilter::DoubleClickFilter(QObject* watched, std::function<void()> on_double_click)
    : QObject(watched), on_double_click_(std::move(on_double_click)) {}

bool DoubleClickFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    on_double_click_();
  }
  // The event is passed on rather than consumed, so the box still handles the double-click after
  // the callback has run.
  return QObject::eventFilter(watched, event);
}

}  // namespace shrink::gui
