#include "app/toolkit/file_drop_filter.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace shrink::gui {

QString DroppedFile(const QMimeData& data, const QString& suffix) {
  if (!data.hasUrls()) return {};
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  QString path = urls.front().toLocalFile();
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) return {};
  return path;
}

void FileDropFilter::Install(QWidget* widget, QString suffix,
                             std::function<void(const QString&)> on_drop) {
  QWidget* watched = widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watched = area->viewport();
  watched->installEventFilter(new FileDropFilter(watched, std::move(suffix), std::move(on_drop)));
}

FileDropFilter::FileDropFilter(QObject* watched, QString suffix,
                               std::function<void(const QString&)> on_drop)
    : QObject(watched), suffix_(std::move(suffix)), on_drop_(std::move(on_drop)) {}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  auto* drag = static_cast<QDropEvent*>(event);
  const QString path = DroppedFile(*drag->mimeData(), suffix_);
  // Only ever a copy: a file manager that moved the file on a drop would
  // take it from the user's folder.
  if (path.isEmpty() || !(drag->possibleActions() & Qt::CopyAction)) {
    return QObject::eventFilter(watched, event);
  }
  drag->setDropAction(Qt::CopyAction);
  drag->accept();
  if (type == QEvent::Drop) {
    // Queued: the drag source waits until the drop returns, and the call may
    // open a modal message.
    QMetaObject::invokeMethod(
        this, [this, path] { on_drop_(path); }, Qt::QueuedConnection);
  }
  return true;
}

}  // namespace shrink::gui
