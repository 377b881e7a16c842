/*
 * Builds right-click menus from a box's standard menu, or an empty one, plus the window's actions,
 * and shows them through an event filter in place of the widget's own.
 */
#include "app/toolkit/context_menu_filter.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>
#include <utility>

namespace shrink::gui {

QMenu* MakeContextMenu(QWidget* widget, QPoint pos, const AddMenuActions& add_actions) {
  QMenu* menu = nullptr;
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    // A one-line box's standard menu takes no position.
    menu = line->createStandardContextMenu();
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
    menu = edit->createStandardContextMenu(pos);
  }
  if (menu == nullptr) {
    menu = new QMenu(widget);
  } else {
    menu->addSeparator();
  }
  add_actions(menu);
  return menu;
}

void ContextMenuFilter::Install(QWidget* widget, AddMenuActions add_actions) {
  QWidget* watched = widget;
  // A multi-line box's mouse events reach its viewport, so that is the object filtered.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watched = area->viewport();
  watched->installEventFilter(new ContextMenuFilter(widget, watched, std::move(add_actions)));
}

ContextMenuFilter::ContextMenuFilter(QWidget* widget, QObject* watched, AddMenuActions add_actions)
    : QObject(watched), widget_(widget), add_actions_(std::move(add_actions)) {}

bool ContextMenuFilter::eventFilter(QObject* watched, QEvent* event) {
  // Only context-menu events are taken over; every other event goes on unchanged.
  if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
  const auto* request = static_cast<QContextMenuEvent*>(event);
  QMenu* menu = MakeContextMenu(widget_, request->pos(), add_actions_);
  // Shown without waiting, as the boxes show their own menus: the window
  // keeps painting behind it and the menu goes when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(request->globalPos());
  // Handled here, so the widget's own menu does not show as well.
  return true;
}

}  // namespace shrink::gui
