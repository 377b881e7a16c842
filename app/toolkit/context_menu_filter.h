// Right-click menus that carry a window's own actions, without subclassing
// the widgets. An edit box keeps its usual menu (undo, cut, copy, paste, ...)
// and gets the actions below a separator; any other watched widget, such as
// the background of a panel, shows the actions alone.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QMenu;
class QWidget;

namespace shrink::gui {

// Adds the window's actions to a menu about to be shown. Called at every
// right-click, so the actions can follow what changed since the last one.
using AddMenuActions = std::function<void(QMenu* menu)>;

// The menu a right-click at `pos` (in the coordinates of `widget`, or of its
// viewport for a multi-line box) shows, owned by `widget`.
[[nodiscard]] QMenu* MakeContextMenu(QWidget* widget, QPoint pos,
                                     const AddMenuActions& add_actions);

class ContextMenuFilter : public QObject {
 public:
  // Shows MakeContextMenu's menu, instead of the widget's own, on a
  // right-click or the menu key. A multi-line box is watched through its
  // viewport, which receives the mouse. The filter is owned by the watched
  // widget; a child that ignores the click (a label, a button) passes it to
  // a watched parent.
  static void Install(QWidget* widget, AddMenuActions add_actions);

 private:
  ContextMenuFilter(QWidget* widget, QObject* watched, AddMenuActions add_actions);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* widget_;
  AddMenuActions add_actions_;
};

}  // namespace shrink::gui
