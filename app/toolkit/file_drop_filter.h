// Takes a file dropped on a widget, without subclassing it: a drag that
// carries exactly one local file whose name ends in a given suffix, and lets
// it be copied, is accepted as a copy and its path handed on; every other
// drag (text, several files, other kinds of file, a move only) reaches the
// widget as before.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace shrink::gui {

// The path of the one local file `data` carries, when its name ends in
// `suffix` (case aside); otherwise the empty text.
[[nodiscard]] QString DroppedFile(const QMimeData& data, const QString& suffix);

class FileDropFilter : public QObject {
 public:
  // Watches `widget` (a multi-line box through its viewport, which receives
  // the drag) and calls `on_drop` with the file's path once the drop is
  // done, after the drag has ended, so the call may show a message. The
  // filter is owned by the watched widget. A widget that does not accept
  // drops of its own passes the drag to its nearest parent that does.
  static void Install(QWidget* widget, QString suffix, std::function<void(const QString&)> on_drop);

 private:
  FileDropFilter(QObject* watched, QString suffix, std::function<void(const QString&)> on_drop);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QString suffix_;
  std::function<void(const QString&)> on_drop_;
};

}  // namespace shrink::gui
