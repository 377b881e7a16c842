// The copy keys (Ctrl+C, or the platform's) on a widget run the window's own
// copy instead of the widget's, without subclassing it: a table of tested
// draws copies its selected rows, not its current cell.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace shrink::gui {

class CopyKeyFilter : public QObject {
 public:
  // Calls `copy` for each press of the copy keys on `widget`, which then
  // does not see them; every other key reaches it. The filter is owned by
  // the widget.
  static void Install(QWidget* widget, std::function<void()> copy);

 private:
  CopyKeyFilter(QObject* widget, std::function<void()> copy);
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::function<void()> copy_;
};

}  // namespace shrink::gui
