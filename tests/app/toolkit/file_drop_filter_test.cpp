// A file dropped on a watched widget: one local file of the suffix is taken
// (as a copy, once the drop is over) and nothing else is; other drags reach
// the widget as before.
#include "app/toolkit/file_drop_filter.h"
#include "tests/support/qt/unit_tests.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <memory>

using shrink::gui::DroppedFile;
using shrink::gui::FileDropFilter;

namespace {

std::unique_ptr<QMimeData> Urls(const QStringList& urls) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> list;
  for (const QString& url : urls) list << QUrl(url);
  data->setUrls(list);
  return data;
}

// Drags `data` onto `target` and drops it there, as a drag from another program;
// whether the drop was accepted.
bool DragAndDrop(QWidget* target, const QMimeData& data, Qt::DropActions actions) {
  const QPoint pos(5, 5);
  QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(pos), actions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

}  // namespace

class FileDropFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void droppedFile_data() {
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("path");
    QTest::newRow("one scheme file")
        << QStringList{"file:///home/u/a.numshrink.json"} << "/home/u/a.numshrink.json";
    QTest::newRow("suffix in capitals") << QStringList{"file:///tmp/B.JSON"} << "/tmp/B.JSON";
    QTest::newRow("a space and Chinese in the name")
        << QStringList{"file:///tmp/%E6%96%B9%E6%A1%88%201.json"} << "/tmp/方案 1.json";
    QTest::newRow("another kind of file") << QStringList{"file:///tmp/base.txt"} << "";
    QTest::newRow("suffix inside the name") << QStringList{"file:///tmp/a.json.txt"} << "";
    QTest::newRow("two files") << QStringList{"file:///tmp/a.json", "file:///tmp/b.json"} << "";
    QTest::newRow("not a local file") << QStringList{"https://example.org/a.json"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
  }
  void droppedFile() {
    QFETCH(QStringList, urls);
    QFETCH(QString, path);
    QCOMPARE(DroppedFile(*Urls(urls), QStringLiteral(".json")), path);
  }

  void dropIsTakenOnceItIsOver_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("one-line box") << false;
    QTest::newRow("multi-line box, through its viewport") << true;
  }
  void dropIsTakenOnceItIsOver() {
    QFETCH(bool, multiLine);
    std::unique_ptr<QWidget> box;
    QWidget* target = nullptr;
    if (multiLine) {
      auto* text = new QPlainTextEdit(QStringLiteral("held"));
      box.reset(text);
      target = text->viewport();
    } else {
      box = std::make_unique<QLineEdit>(QStringLiteral("held"));
      target = box.get();
    }
    QStringList dropped;
    FileDropFilter::Install(box.get(), QStringLiteral(".json"),
                            [&dropped](const QString& path) { dropped << path; });
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto data = Urls({QStringLiteral("file:///tmp/a.json")});
    data->setText(QStringLiteral("file:///tmp/a.json"));

    QVERIFY(DragAndDrop(target, *data, Qt::CopyAction | Qt::MoveAction));
    QCOMPARE(dropped, QStringList());  // not while the drag is still on
    QTRY_COMPARE(dropped, QStringList{"/tmp/a.json"});

    // The path the drag also carries as text never lands in the box.
    const QString held = multiLine ? static_cast<QPlainTextEdit*>(box.get())->toPlainText()
                                   : static_cast<QLineEdit*>(box.get())->text();
    QCOMPARE(held, QStringLiteral("held"));
  }

  void otherDragsReachTheBox() {
    QLineEdit box;
    QStringList dropped;
    FileDropFilter::Install(&box, QStringLiteral(".json"),
                            [&dropped](const QString& path) { dropped << path; });
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QMimeData text;
    text.setText(QStringLiteral("123"));

    QVERIFY(DragAndDrop(&box, text, Qt::CopyAction));
    QCOMPARE(box.text(), QStringLiteral("123"));

    // A drag that can only move the file is not taken: the file stays where it is.
    QVERIFY(!DragAndDrop(&box, *Urls({QStringLiteral("file:///tmp/a.json")}), Qt::MoveAction));
    QCoreApplication::processEvents();
    QCOMPARE(dropped, QStringList());
  }
};

NUMSHRINK_UNIT_TEST(FileDropFilterTest);
#include "file_drop_filter_test.moc"
