// Tooltips of text from files: what Qt shows of them is the text itself,
// markup and all, with its spaces and line breaks.
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "app/toolkit/plain_tip.h"
#include "tests/support/qt/shown_tip.h"
#include "tests/support/qt/unit_tests.h"

using shrink::test_support::ShownText;

class PlainTipTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheTextAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a local image") << R"(<img src="/tmp/x.png">)";
    QTest::newRow("bold") << "<b>期号</b>,号码";
    QTest::newRow("an entity") << "&lt; is <";
    QTest::newRow("markup over lines, spaced") << "<i>1001  123</i>\n1002 456";
    QTest::newRow("plain") << "2016288 010";
  }
  void showsTheTextAsWritten() {
    QFETCH(QString, text);
    QCOMPARE(ShownText(shrink::gui::PlainTip(text)), text);
    QCOMPARE(ShownText(shrink::gui::WrappedTip(text)), text);
  }

  // Text Qt shows as plain anyway is left as it is.
  void plainTextStays() {
    QCOMPARE(shrink::gui::PlainTip("跳过：0 行"), QStringLiteral("跳过：0 行"));
  }
};

NUMSHRINK_UNIT_TEST(PlainTipTest);
#include "plain_tip_test.moc"
