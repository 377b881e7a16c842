/*
 * Runs a callback when a window gets a close request, through an event filter the window owns.
 */
#include "app/toolkit/close_filter.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace shrink::gui {

void CloseFilter::Install(QWidget* window, std::function<void()> on_close) {
  window->installEventFilter(new CloseFilter(window, std::move(on_close)));
}

CloseFilter::CloseFilter(QObject* window, std::function<void()> on_close)
    : QObject(window), on_close_(std::move(on_close)) {}

bool CloseFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) on_close_();
  // The close event goes on to the window, so the filter never stops it closing.
  return QObject::eventFilter(watched, event);
}

}  // namespace shrink::gui
