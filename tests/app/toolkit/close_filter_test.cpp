// A window's close request told before the window handles it: what the user
// set there can still be read, also from a window that deletes itself.
#include <QPointer>
#include <QSpinBox>
#include <QTest>

#include "app/toolkit/close_filter.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::CloseFilter;

class CloseFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheWindowBeforeItIsDeleted() {
    QPointer<QSpinBox> window = new QSpinBox();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setValue(7);
    QList<int> read;
    CloseFilter::Install(window, [&read, window] { read << window->value(); });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    window->close();

    QCOMPARE(read, QList<int>{7});
    QTRY_VERIFY(window.isNull());
  }

  void toldAtEveryClose() {
    QSpinBox window;
    int closes = 0;
    CloseFilter::Install(&window, [&closes] { ++closes; });
    for (int i = 0; i < 3; ++i) {
      window.show();
      window.close();
    }
    QCOMPARE(closes, 3);
    window.setValue(1);  // other events are not closes
    QCOMPARE(closes, 3);
  }
};

NUMSHRINK_UNIT_TEST(CloseFilterTest);
#include "close_filter_test.moc"
