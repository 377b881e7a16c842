// The base-intersection windows 后三交集工具 and 后二交集工具 as the user meets
// them: their forms, "交集" over bases typed in any box, "全部清空", and the
// double-clicks and typing they ignore.
#include "app/windows/intersect_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <span>

#include "app/toolkit/control_text.h"
#include "app/toolkit/themed_look.h"
#include "forms/form_table.h"
#include "forms/intersect_window_forms.h"
#include "tests/support/qt/form_rows.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/spoken_labels.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlRow;
using shrink::gui::SetControlText;
using shrink::test_support::BoxName;
using shrink::test_support::ControlsBeyondTheTable;
using shrink::test_support::FormUser;
using shrink::test_support::FullSet;
using shrink::test_support::RowMismatch;

// The texts pasted into 编辑框1 to 编辑框4 (bases A to D).
using Bases = QStringList;

namespace {

// Both base-intersection windows are driven here through a FormUser, the way a user meets them:
// each test calls Open to build a fresh window of the chosen Tool, shows it and waits until it is
// exposed, then pastes into the bases, clicks buttons and compares the texts the form shows. Tool
// picks the window class through MakeWindow and its control table through FormOf, and ToolName
// prefixes row names, so one data function can run a test against both windows. The order of calls
// matters: init runs before each test, then Open binds user_ to that test's window, and cleanup
// drops the window afterwards.
enum class Tool { kLastThree, kLastTwo };

const char* ToolName(Tool tool) { return tool == Tool::kLastThree ? "后三" : "后二"; }

// The caller owns the returned window; any value other than kLastThree gives the last-two window,
// which keeps it paired with FormOf.
std::unique_ptr<QWidget> MakeWindow(Tool tool) {
  if (tool == Tool::kLastThree) return std::make_unique<shrink::gui::LastThreeIntersectWindow>();
  return std::make_unique<shrink::gui::LastTwoIntersectWindow>();
}

// The span views a namespace-scope table, so it stays valid for as long as the test uses it.
std::span<const ControlRow> FormOf(Tool tool) {
  if (tool == Tool::kLastThree) return shrink::forms::kLastThreeIntersectForm;
  return shrink::forms::kLastTwoIntersectForm;
}

}  // namespace

// Registers Tool with Qt's meta-type system, so addColumn<Tool> and QFETCH can carry it in a data
// row.
Q_DECLARE_METATYPE(Tool)

class IntersectWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { shrink::gui::EnableThemedLook(); }
  // Runs before every test, so a later clipboard check can tell whether anything the test did
  // copied text.
  void init() { QGuiApplication::clipboard()->setText(QStringLiteral("untouched")); }
  void cleanup() { window_.reset(); }

  // Builds one row per table row for each tool. A row holds the index rather than the row itself,
  // and the test looks the row up again in FormOf.
  void everyControlAsItsTable_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<int>("row");
    for (const Tool tool : {Tool::kLastThree, Tool::kLastTwo}) {
      const std::span<const ControlRow> form = FormOf(tool);
      for (int row = 0; row < static_cast<int>(form.size()); ++row) {
        QTest::addRow("%s %s", ToolName(tool), form[row].name) << tool << row;
      }
    }
  }
  void everyControlAsItsTable() {
    QFETCH(Tool, tool);
    QFETCH(int, row);
    Open(tool);
    // An empty string means the control matches its row; any other text is the mismatch and is
    // shown when the check fails.
    QCOMPARE(RowMismatch(window_.get(), FormOf(tool)[row]), QString());
  }

  void formHoldsExactlyItsTable_data() { EachTool(); }
  void formHoldsExactlyItsTable() {
    QFETCH(Tool, tool);
    Open(tool);
    // Complements the per-row test: that one checks that each listed control is as described, and
    // this one checks that the window holds nothing beyond the list.
    QCOMPARE(ControlsBeyondTheTable(window_.get(), FormOf(tool)), QStringList());
  }

  void windowAndCaptions_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("baseGroups");  // the group boxes of A, B, C, D
    QTest::addColumn<QString>("baseCaption");     // %1 stands for the letter
    QTest::addColumn<QString>("resultGroup");
    // For 后三 the base D group is 分组框5 and the result group is 分组框4; for 后二 the base groups run
    // 分组框1 to 分组框4 in order.
    QTest::newRow("后三") << Tool::kLastThree << "☆_岚珂_☆后三交集工具V1.0" << QSize(662, 454)
                          << QStringList{"分组框1", "分组框2", "分组框3", "分组框5"}
                          << "输入大底%1组"
                          << "分组框4";
    QTest::newRow("后二") << Tool::kLastTwo << "☆_岚珂_☆后二交集工具V1.0" << QSize(646, 382)
                          << QStringList{"分组框1", "分组框2", "分组框3", "分组框4"}
                          << "输入后二大底%1组"
                          << "分组框5";
  }
  void windowAndCaptions() {
    QFETCH(Tool, tool);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, baseGroups);
    QFETCH(QString, baseCaption);
    QFETCH(QString, resultGroup);
    Open(tool);

    QCOMPARE(window_->windowTitle(), caption);
    // QTRY_COMPARE keeps processing events until the frame size matches or the timeout passes.
    QTRY_COMPARE(window_->frameGeometry().size(), size);
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QString letters = QStringLiteral("ABCD");
    for (int base = 0; base < 4; ++base) {
      QCOMPARE(user_.Text(baseGroups[base].toUtf8()), baseCaption.arg(letters[base]));
      // Each base box must sit inside its own lettered group, not merely carry the right caption.
      QCOMPARE(user_.Control(BoxName(base + 1))->parentWidget(),
               user_.Control(baseGroups[base].toUtf8()));
    }
    QCOMPARE(user_.Text(resultGroup.toUtf8()), QStringLiteral("结果显示区"));
    QCOMPARE(user_.Text("按钮1"), QStringLiteral("交集"));
    QCOMPARE(user_.Text("按钮2"), QStringLiteral("全部清空"));
    QCOMPARE(user_.Text("标签1"), QString());
    QVERIFY(qobject_cast<QPlainTextEdit*>(user_.Control("编辑框5"))->isReadOnly());
  }

  void intersect_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<Bases>("bases");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("count");
    const Tool three = Tool::kLastThree;
    const Tool two = Tool::kLastTwo;
    // With no base pasted, nothing narrows the result, so it is every number: 1000 three-digit
    // ones for 后三 and 100 two-digit ones for 后二.
    QTest::newRow("后三 all empty") << three << Bases{} << FullSet(3) << "计1000注";
    QTest::newRow("后二 all empty") << two << Bases{} << FullSet(2) << "计100注";
    QTest::newRow("后三 A and B") << three << Bases{"456 789 123", "789 012 456"} << "456 789"
                                  << "计2注";
    // Empty strings leave A and B empty, and empty boxes do not take part.
    QTest::newRow("后三 the same in C and D")
        << three << Bases{"", "", "789 012 456", "456 789 123"} << "456 789"
        << "计2注";
    QTest::newRow("后三 the same in B and D")
        << three << Bases{"", "123\r\n789\r\n456", "", "456,012,789"} << "456 789"
        << "计2注";
    // Traced: A gives 001 002 003 004, B gives 004 003 002, C gives 002 003, and D gives 003 999
    // 002, so only 002 and 003 are in all four.
    QTest::newRow("后三 four bases, every separator")
        << three << Bases{"001,002,003\r\n004", "004\t003 002", "002 003", "003 999 002"}
        << "002 003"
        << "计2注";
    QTest::newRow("后三 a repeated entry once") << three << Bases{"007 007\r\n007"} << "007"
                                                << "计1注";
    QTest::newRow("后三 ascending") << three << Bases{"999 100 010 001"} << "001 010 100 999"
                                    << "计4注";
    // "12" is not three digits long, so it is no entry and the base is left with none.
    QTest::newRow("后三 12 without its zero") << three << Bases{"12"} << ""
                                              << "计0注";
    // A base of one space takes part but has no entries, so it empties the result, unlike an empty
    // box.
    QTest::newRow("后三 a base of one space") << three << Bases{"123", " "} << ""
                                              << "计0注";
    QTest::newRow("后三 a lone line break") << three << Bases{"", "", "\r\n"} << ""
                                            << "计0注";
    QTest::newRow("后二 5 without its zero") << two << Bases{"5"} << ""
                                             << "计0注";
    QTest::newRow("后二 05") << two << Bases{"05"} << "05"
                             << "计1注";
    // "005" has three digits and is no 后二 entry; only "50" is kept.
    QTest::newRow("后二 three digits") << two << Bases{"005 50"} << "50"
                                       << "计1注";
    // A and D share 50 and 99, and the result lists them in ascending order.
    QTest::newRow("后二 A and D") << two << Bases{"99 05 50 00", "", "", "50 99 77"} << "50 99"
                                  << "计2注";
    QTest::newRow("后二 a base of one space") << two << Bases{"", " "} << ""
                                              << "计0注";
  }
  void intersect() {
    QFETCH(Tool, tool);
    QFETCH(Bases, bases);
    QFETCH(QString, result);
    QFETCH(QString, count);
    Open(tool);
    // Only as many boxes as the row lists are pasted into; the rest stay empty as Open left them.
    for (int base = 0; base < bases.size(); ++base) user_.Paste(BoxName(base + 1), bases[base]);

    user_.Click("按钮1");

    QCOMPARE(user_.Text("编辑框5"), result);
    QCOMPARE(user_.Text("标签1"), count);
    QCOMPARE(shrink::test_support::UnheardLabels(window_.get()), QStringList());
  }

  // Three clicks show that each "交集" works only from the boxes: 05 06 gives 2 numbers, adding B as
  // 06 gives 06, and emptying both gives all 100.
  void eachIntersectionStartsAfresh() {
    Open(Tool::kLastTwo);
    user_.Paste(BoxName(1), "05 06");
    user_.Click("按钮1");
    QCOMPARE(user_.Text("标签1"), QStringLiteral("计2注"));
    user_.Paste(BoxName(2), "06");
    user_.Click("按钮1");
    QCOMPARE(user_.Text("编辑框5"), QStringLiteral("06"));
    SetControlText(user_.Control("编辑框1"), "");
    SetControlText(user_.Control("编辑框2"), "");
    user_.Click("按钮1");
    QCOMPARE(user_.Text("标签1"), QStringLiteral("计100注"));
  }

  void clearAllEmptiesOnlyTheBases_data() { EachTool(); }
  void clearAllEmptiesOnlyTheBases() {
    QFETCH(Tool, tool);
    Open(tool);
    // In 后三 only 000 and 999 are entries, and in 后二 only 00 and 99, so the result is not empty for
    // either tool.
    for (int base = 1; base <= 4; ++base) user_.Paste(BoxName(base), "000 00 999 99");
    user_.Click("按钮1");
    const QString result = user_.Text("编辑框5");
    const QString count = user_.Text("标签1");
    QVERIFY(!result.isEmpty());

    // The result box and the count must stay as the last "交集" left them.
    user_.Click("按钮2");

    for (int base = 1; base <= 4; ++base) QCOMPARE(user_.Text(BoxName(base)), QString());
    QCOMPARE(user_.Text("编辑框5"), result);
    QCOMPARE(user_.Text("标签1"), count);
    // The emptied bases no longer take part.
    user_.Click("按钮1");
    QCOMPARE(user_.Text("编辑框5"), FullSet(tool == Tool::kLastThree ? 3 : 2));
  }

  void doubleClicksAndTypingDoNothingElse_data() { EachTool(); }
  void doubleClicksAndTypingDoNothingElse() {
    QFETCH(Tool, tool);
    Open(tool);
    // "05 123" holds one entry of each width, so each tool has something to show.
    for (int base = 1; base <= 4; ++base) user_.Paste(BoxName(base), "05 123");
    user_.Click("按钮1");
    const QString count = user_.Text("标签1");

    for (int box = 1; box <= 5; ++box) {
      auto* edit = qobject_cast<QPlainTextEdit*>(user_.Control(BoxName(box)));
      const QString before = edit->toPlainText();
      // The double-click goes to the viewport, where a plain text edit takes mouse input; box 5 is
      // the read-only result.
      QTest::mouseDClick(edit->viewport(), Qt::LeftButton);
      QCOMPARE(edit->toPlainText(), before);
    }
    // The clipboard still holds what init put there, so no double-click copied a result.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    // Nothing counts as the user types: the label waits for "交集".
    QTest::keyClicks(user_.Control("编辑框1"), " 777");
    QCOMPARE(user_.Text("标签1"), count);
  }

 private:
  // One row for each of the two windows.
  static void EachTool() {
    QTest::addColumn<Tool>("tool");
    QTest::newRow("后三") << Tool::kLastThree;
    QTest::newRow("后二") << Tool::kLastTwo;
  }

  // Replaces any earlier window and rebinds user_ to the new one; every user_ call in a test
  // depends on this running first.
  void Open(Tool tool) {
    window_ = MakeWindow(tool);
    user_ = FormUser(window_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  std::unique_ptr<QWidget> window_;
  FormUser user_;
};

NUMSHRINK_UNIT_TEST(IntersectWindowsTest);
#include "intersect_windows_test.moc"
