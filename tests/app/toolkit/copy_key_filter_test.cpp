// The copy keys run the window's copy in place of the widget's own, and
// every other key still reaches the widget.
#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

#include "app/toolkit/copy_key_filter.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::CopyKeyFilter;

class CopyKeyFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void copyKeysRunTheWindowsCopy() {
    QTableWidget table(3, 1);
    for (int row = 0; row < 3; ++row)
      table.setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    int copies = 0;
    CopyKeyFilter::Install(&table, [&copies] { ++copies; });
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setFocus();
    table.setCurrentCell(0, 0);
    QApplication::clipboard()->setText(QStringLiteral("before"));

    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copies, 1);
    // The table's own copy of its current cell did not run.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(table.currentRow(), 1);
    QTest::keyClick(&table, Qt::Key_C);
    QCOMPARE(copies, 1);
  }
};

NUMSHRINK_UNIT_TEST(CopyKeyFilterTest);
#include "copy_key_filter_test.moc"
