// The modal message: its title, its text as written, one OK button, and the
// call returning only once the box is closed.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/toolkit/message_box.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/unit_tests.h"

using shrink::test_support::MessageCatcher;

// Shows a message over a visible window and inspects the box through MessageCatcher while it is
// open. After ShowMessage returns, it checks that the box was the only one, showed its text
// unchanged, had one button and was application-modal.
class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsAndWaitsForOk_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("the extraction's message") << "信息："
                                              << "请输入后三大底";
    // Markup in the title and text must come through as written; a rich-text label would change
    // shown_text and fail the comparison below.
    QTest::newRow("markup shown as written") << "<b>t</b>"
                                             << "<i>1 < 2</i>";
  }
  void showsAndWaitsForOk() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QWidget window;
    window.show();
    QString shown_text;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    // The callback sees the box while it is on screen. The label is found through Qt's own object
    // name for a message box's text.
    MessageCatcher catcher([&](const QMessageBox& box) {
      shown_text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      buttons = box.buttons();
      modal = box.windowModality() == Qt::ApplicationModal;
    });

    shrink::gui::ShowMessage(&window, title.toStdString(), text.toStdString());

    // catcher.messages holds one "title|text" entry per box shown, so a list of exactly one proves
    // a single box.
    QCOMPARE(catcher.messages, QStringList(title + u'|' + text));
    QCOMPARE(shown_text, text);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
    // No modal widget may remain once ShowMessage has returned.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }
};

NUMSHRINK_UNIT_TEST(MessageBoxTest);
#include "message_box_test.moc"
