// Tells when a window is about to close, without subclassing it: the window
// that opened it can still read what the user set there before it goes.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace shrink::gui {

class CloseFilter : public QObject {
 public:
  // Calls `on_close` each time `window` receives a close request, before the
  // window handles it (and, if it deletes itself on close, before it is
  // deleted). The filter is owned by the window.
  static void Install(QWidget* window, std::function<void()> on_close);

 private:
  CloseFilter(QObject* window, std::function<void()> on_close);
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::function<void()> on_close_;
};

}  // namespace shrink::gui
