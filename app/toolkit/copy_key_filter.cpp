/*
 * Runs a given callback on each key press that matches the platform's copy shortcut and swallows
 * that press. The filter is a child of the watched widget, so it is deleted along with it.
 */
#include "app/toolkit/copy_key_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <utility>

namespace shrink::gui {

void CopyKeyFilter::Install(QWidget* widget, std::function<void()> copy) {
  widget->installEventFilter(new CopyKeyFilter(widget, std::move(copy)));
}

CopyKeyFilter::CopyKeyFilter(QObject* widget, std::function<void()> copy)
    : QObject(widget), copy_(std::move(copy)) {}

bool CopyKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    copy_();
    // Returning true consumes the press, so the widget's own copy never runs.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shrink::gui
