// The last-three and last-two tool as the user meets it: its form,
// "后三后二交集", "提取后三后两位号码" with its rewrite of the base and its
// message, the counts that follow every change of the inputs, and the
// double-clicks that empty the inputs and copy the result.
#include "app/windows/three_two_tool_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "app/toolkit/control_text.h"
#include "app/toolkit/themed_look.h"
#include "forms/three_two_tool_form.h"
#include "tests/support/qt/form_rows.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/spoken_labels.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::kThreeTwoToolForm;
using shrink::gui::SetControlText;
using shrink::gui::ThreeTwoToolWindow;
using shrink::test_support::ControlsBeyondTheTable;
using shrink::test_support::FormUser;
using shrink::test_support::FullSet;
using shrink::test_support::MessageCatcher;
using shrink::test_support::RowMismatch;

// Each test function gets its own ThreeTwoToolWindow, built in init() and dropped in cleanup(),
// and drives it only through user_. So inputs, counts and the result box never carry over from one
// test, or one data row, to the next.
class ThreeTwoToolWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any window exists, so every window in every test is built and measured under
  // the themed look.
  void initTestCase() { shrink::gui::EnableThemedLook(); }
  void init() {
    window_ = std::make_unique<ThreeTwoToolWindow>();
    user_ = FormUser(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Puts a known text on the clipboard for every test. doubleClickEmptiesAnInput can then prove
    // that emptying an input copies nothing, and doubleClickCopiesTheResult sees "untouched"
    // replaced, even by an empty result.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  }
  void cleanup() { window_.reset(); }

  // One row per entry of kThreeTwoToolForm, named after that entry, so a failing row names the
  // control whose properties differ.
  void everyControlAsItsTable_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(kThreeTwoToolForm)); ++row) {
      QTest::newRow(kThreeTwoToolForm[row].name) << row;
    }
  }
  void everyControlAsItsTable() {
    QFETCH(int, row);
    // RowMismatch gives an empty string when the control matches its table entry. Comparing
    // against QString() makes a failure print the mismatch text itself.
    QCOMPARE(RowMismatch(window_.get(), kThreeTwoToolForm[row]), QString());
  }
  void formHoldsExactlyItsTable() {
    // everyControlAsItsTable only checks that each table entry is present as described. This test
    // fails on any control the window has that the table lacks.
    QCOMPARE(ControlsBeyondTheTable(window_.get(), kThreeTwoToolForm), QStringList());
  }

  void windowAndCaptions() {
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("☆_岚珂_☆后三后二交集工具 + 提取后三后两位号工具V1.0"));
    // QTRY_COMPARE retries until a timeout, because the frame geometry includes the window frame
    // and may settle only after the window is exposed.
    QTRY_COMPARE(window_->frameGeometry().size(), QSize(471, 485));
    // Equal minimum and maximum sizes keep the window at one size.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QString dashes(40, u'-');
    QCOMPARE(user_.Text("分组框1"), "输入后三" + dashes + "(双击号码框清空)---");
    QCOMPARE(user_.Text("分组框2"), "输入后二" + dashes + "(双击号码框清空)---");
    QCOMPARE(user_.Text("分组框3"), "结果显示" + dashes + "(双击结果框复制)---");
    QCOMPARE(user_.Text("按钮1"), QStringLiteral("后三后二交集"));
    QCOMPARE(user_.Text("按钮2"), QStringLiteral("提取后三后两位号码"));
    // The counts stay empty until their box first changes.
    for (const char* label : {"标签1", "标签2", "标签3"}) QCOMPARE(user_.Text(label), QString());
  }

  // An empty input filters nothing, so "both empty" keeps all 1000 three-digit numbers. An input
  // holding only separators (" " or "\r\n") filters everything out. For "123 456 789" with "23
  // 89", 123 and 789 keep their last two digits and 456 is dropped, giving "123 789". The result
  // is sorted and loses duplicates: "999,123\r\n123" gives "123 999". "5" matches no last two
  // digits, so nothing is kept.
  void intersect_data() {
    QTest::addColumn<QString>("three");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("count");
    QTest::newRow("both empty") << ""
                                << "" << FullSet(3) << "计：1000注";
    QTest::newRow("123 456 789 with 23 89") << "123 456 789"
                                            << "23 89"
                                            << "123 789"
                                            << "计：2注";
    QTest::newRow("only 05") << ""
                             << "05"
                             << "005 105 205 305 405 505 605 705 805 905"
                             << "计：10注";
    QTest::newRow("only a base") << "999,123\r\n123"
                                 << ""
                                 << "123 999"
                                 << "计：2注";
    QTest::newRow("a last-two entry without its zero") << ""
                                                       << "5"
                                                       << ""
                                                       << "计：0注";
    QTest::newRow("a base of one space") << " "
                                         << ""
                                         << ""
                                         << "计：0注";
    QTest::newRow("last two of one line break") << ""
                                                << "\r\n"
                                                << ""
                                                << "计：0注";
  }
  // Both inputs are pasted before the click, so their counts are already set when "后三后二交集" runs.
  void intersect() {
    QFETCH(QString, three);
    QFETCH(QString, two);
    QFETCH(QString, result);
    QFETCH(QString, count);
    user_.Paste("编辑框1", three);
    user_.Paste("编辑框2", two);

    user_.Click("按钮1");

    QCOMPARE(user_.Text("编辑框3"), result);
    QCOMPARE(user_.Text("标签3"), count);
    QCOMPARE(shrink::test_support::UnheardLabels(window_.get()), QStringList());
  }

  // A comma and each "\r\n" become one space, so the empty line in "05\r\n\r\n50" leaves two
  // spaces. A tab stays and joins its neighbours: "12\t345" is one piece, ending in 45. Each piece
  // gives its last two digits, sorted and de-duplicated: 123, 456, 789, 023 and 12345 give "23 45
  // 56 89", while the one-digit "5", "1" and "2" give nothing. "145 245 345" collapses to the
  // single "45".
  void extract_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("count");
    QTest::newRow("commas and line breaks") << "123 456,789\r\n023 5 12345"
                                            << "123 456 789 023 5 12345"
                                            << "23 45 56 89"
                                            << "计：4注";
    QTest::newRow("one tail") << "145 245 345"
                              << "145 245 345"
                              << "45"
                              << "计：1注";
    QTest::newRow("spaces only") << "   "
                                 << "   "
                                 << ""
                                 << "计：0注";
    QTest::newRow("a tab joins two numbers") << "12\t345 678"
                                             << "12\t345 678"
                                             << "45 78"
                                             << "计：2注";
    QTest::newRow("one-digit pieces") << "1,2"
                                      << "1 2"
                                      << ""
                                      << "计：0注";
    QTest::newRow("an empty line") << "05\r\n\r\n50"
                                   << "05  50"
                                   << "05 50"
                                   << "计：2注";
  }
  void extract() {
    QFETCH(QString, base);
    QFETCH(QString, rewritten);
    QFETCH(QString, result);
    QFETCH(QString, count);
    user_.Paste("编辑框1", base);
    // "77" would drop every tail but 77 if the last-two input were applied. The rows' results show
    // that it is not.
    user_.Paste("编辑框2", "77");
    // Read after the pastes, so the comparison below proves the rewrite did not change the base's
    // count.
    const QString base_count = user_.Text("标签1");

    user_.Click("按钮2");

    QCOMPARE(user_.Text("编辑框1"), rewritten);
    QCOMPARE(user_.Text("编辑框3"), result);
    QCOMPARE(user_.Text("标签3"), count);
    // The rewrite keeps every piece: the base's count stays; the last-two
    // input plays no part.
    QCOMPARE(user_.Text("标签1"), base_count);
    QCOMPARE(user_.Text("编辑框2"), QStringLiteral("77"));
  }

  // Clicking "后三后二交集" on empty inputs first fills the result with all 1000 numbers. That way the
  // test can see when the extraction empties it.
  void extractWithoutABaseAsksForOne() {
    user_.Click("按钮1");
    QVERIFY(!user_.Text("编辑框3").isEmpty());
    qsizetype buttons = 0;
    QString result_meanwhile;  // the result box while the message is up
    // The callback runs while the message box is up, so it captures the box's buttons and the
    // result box before the message is answered.
    MessageCatcher catcher([&](const QMessageBox& box) {
      buttons = box.buttons().size();
      result_meanwhile = user_.Text("编辑框3");
    });

    user_.Click("按钮2");

    QCOMPARE(catcher.messages, QStringList(QStringLiteral("信息：|请输入后三大底")));
    QCOMPARE(buttons, 1);
    // The result still holds the full set while the message shows, so it is emptied only after the
    // message closes.
    QCOMPARE(result_meanwhile, FullSet(3));
    QCOMPARE(user_.Text("编辑框3"), QString());
    QCOMPARE(user_.Text("标签3"), QStringLiteral("计：0注"));
    // The empty base is left as it is, yet counted as if it was written.
    QCOMPARE(user_.Text("编辑框1"), QString());
    QCOMPARE(user_.Text("标签1"), QStringLiteral("计：0注"));
  }

  // "123, 456" counts 3 because the comma and the space next to each other leave an empty piece
  // between them. A single trailing space adds no piece, and Enter separates pieces like a comma
  // does.
  void countsFollowTyping_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QStringList>("keys");  // "\n" presses Enter, "\b" Backspace
    QTest::addColumn<QString>("count");
    QTest::newRow("123,456") << QByteArray("编辑框1") << QByteArray("标签1")
                             << QStringList{"123,456"} << "计：2注";
    QTest::newRow("123, 456 has an empty piece")
        << QByteArray("编辑框1") << QByteArray("标签1") << QStringList{"123, 456"} << "计：3注";
    QTest::newRow("a trailing space adds nothing")
        << QByteArray("编辑框1") << QByteArray("标签1") << QStringList{"123 "} << "计：1注";
    QTest::newRow("Enter separates") << QByteArray("编辑框1") << QByteArray("标签1")
                                     << QStringList{"123", "\n", "456"} << "计：2注";
    QTest::newRow("typed and deleted")
        << QByteArray("编辑框1") << QByteArray("标签1") << QStringList{"1", "\b"} << "计：0注";
    QTest::newRow("last-two box") << QByteArray("编辑框2") << QByteArray("标签2")
                                  << QStringList{"05 50,77"} << "计：3注";
  }
  void countsFollowTyping() {
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, label);
    QFETCH(QStringList, keys);
    QFETCH(QString, count);
    QWidget* edit = user_.Control(box);
    for (const QString& key : keys) {
      // The markers are whole one-character strings, so typed text such as "123" always goes
      // through keyClicks.
      if (key == u'\n') {
        QTest::keyClick(edit, Qt::Key_Return);
      } else if (key == u'\b') {
        QTest::keyClick(edit, Qt::Key_Backspace);
      } else {
        QTest::keyClicks(edit, key);
      }
    }
    QCOMPARE(user_.Text(label), count);
    // The other input's count has not moved.
    QCOMPARE(user_.Text(label == "标签1" ? "标签2" : "标签1"), QString());
  }

  void countsFollowPastesAndWrites() {
    QStringList base;
    // n % 1000 makes each three-digit number appear five times. A count of 5000 shows the label
    // counts entries, duplicates included, not distinct numbers.
    for (int n = 0; n < 5000; ++n) base << QStringLiteral("%1").arg(n % 1000, 3, 10, QChar(u'0'));
    user_.Paste("编辑框1", base.join(QStringLiteral("\r\n")));
    QCOMPARE(user_.Text("标签1"), QStringLiteral("计：5000注"));
    // A write by the program, not a paste or keystroke, must also update the count.
    SetControlText(user_.Control("编辑框2"), "01,02");
    QCOMPARE(user_.Text("标签2"), QStringLiteral("计：2注"));
  }

  void doubleClickEmptiesAnInput_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("编辑框1") << QByteArray("编辑框1") << QByteArray("标签1")
                             << QByteArray("编辑框2");
    QTest::newRow("编辑框2") << QByteArray("编辑框2") << QByteArray("标签2")
                             << QByteArray("编辑框1");
  }
  // After this set-up the result is "123": "123 456" filtered by "23".
  void doubleClickEmptiesAnInput() {
    QFETCH(QByteArray, box);
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, other);
    user_.Paste("编辑框1", "123 456");
    user_.Paste("编辑框2", "23");
    user_.Click("按钮1");

    user_.DoubleClick(box);

    QCOMPARE(user_.Text(box), QString());
    QCOMPARE(user_.Text(label), QStringLiteral("计：0注"));
    QVERIFY(!user_.Text(other).isEmpty());
    // The result keeps its "123", so emptying an input does not recompute the intersection.
    QCOMPARE(user_.Text("编辑框3"), QStringLiteral("123"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  }

  // "456 123" comes back sorted as "123 456". A base of one space gives an empty result, and
  // copying it still replaces the clipboard's "untouched".
  void doubleClickCopiesTheResult_data() {
    QTest::addColumn<QString>("three");
    QTest::addColumn<QString>("copied");
    QTest::newRow("a result") << "456 123"
                              << "123 456";
    QTest::newRow("an empty result") << " "
                                     << "";
  }
  void doubleClickCopiesTheResult() {
    QFETCH(QString, three);
    QFETCH(QString, copied);
    user_.Paste("编辑框1", three);
    user_.Click("按钮1");

    user_.DoubleClick("编辑框3");

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(user_.Text("编辑框3"), copied);
    // Neither the intersection nor the copy rewrites the base.
    QCOMPARE(user_.Text("编辑框1"), three);
  }

 private:
  // Owned here and replaced in init(). cleanup() destroys it before the next test builds a new
  // one.
  std::unique_ptr<ThreeTwoToolWindow> window_;
  // Rebound to each new window in init(), so it never points at a destroyed one.
  FormUser user_;
};

NUMSHRINK_UNIT_TEST(ThreeTwoToolWindowTest);
#include "three_two_tool_window_test.moc"
