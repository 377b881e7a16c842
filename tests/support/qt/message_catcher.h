// Closes every modal dialog as soon as it is up and keeps what each message
// said, so that a test can go through an action that tells the user
// something, whether the message comes at once or once the action is done,
// and can never hang on a dialog nobody closes.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace shrink::test_support {

class MessageCatcher : public QObject {
 public:
  // `while_open` sees each message box before it is closed: the place to
  // read the box itself, or the window behind it while the message is up.
  explicit MessageCatcher(std::function<void(const QMessageBox&)> while_open = {})
      : while_open_(std::move(while_open)) {
    timer_.callOnTimeout(this, &MessageCatcher::CloseOpenDialog);
    timer_.start(5);
  }

  // Lets the event loop run until `count` messages have come or `deadline`
  // has passed; whether they came. A message that the action queues comes
  // only once the action is done.
  [[nodiscard]] bool WaitFor(qsizetype count,
                             std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    return QTest::qWaitFor([&] { return messages.size() >= count; },
                           static_cast<int>(deadline.count()));
  }

  // Lets the event loop deliver every event posted before the call, a
  // message an action queued among them; whether it did before `deadline`.
  // Once it has, a message that is not in `messages` is not coming.
  [[nodiscard]] bool WaitForQueued(std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    // Shared: a call that comes after the deadline still has its flag.
    const auto delivered = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        this, [delivered] { *delivered = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return *delivered; }, static_cast<int>(deadline.count()));
  }

  // "title|text" of each message box, in order; any other modal dialog as
  // "unexpected <class name>", so that a test expecting messages fails.
  QStringList messages;

 private:
  void CloseOpenDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      messages << QStringLiteral("unexpected ") + modal->metaObject()->className();
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
      return;
    }
    messages << box->windowTitle() + u'|' + box->text();
    if (while_open_) while_open_(*box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  }

  std::function<void(const QMessageBox&)> while_open_;
  QTimer timer_;
};

}  // namespace shrink::test_support
