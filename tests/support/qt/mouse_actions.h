// What the mouse does in the Qt tests, sent as the events a real right-click
// or a file dropped from a file manager raises.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace shrink::test_support {

// Where the mouse lands on a box: a multi-line box takes it in its viewport.
inline QWidget* MouseTarget(QWidget* box) {
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->viewport();
  return box;
}

// Right-clicks `widget` where the mouse lands on it; the menu that shows, or
// null. The caller closes it.
inline QMenu* RightClick(QWidget* widget) {
  QWidget* target = MouseTarget(widget);
  const QPoint pos(3, 3);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
  QApplication::sendEvent(target, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Drags one file from a file manager onto `target` and drops it there.
inline void DropFile(QWidget* target, const QString& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  data.setText(QUrl::fromLocalFile(file).toString());
  const QPoint pos(3, 3);
  QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(pos), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

}  // namespace shrink::test_support
