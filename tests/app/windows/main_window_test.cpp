// The main window as the user meets it: every control of its form, both
// runs through the buttons, the clears, the double-clicks and the keyboard.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/toolkit/control_text.h"
#include "app/windows/main_window.h"
#include "app/windows/statistics_window.h"
#include "filters/three/last_three_run.h"
#include "filters/two/last_two_run.h"
#include "forms/form_table.h"
#include "forms/main_window_form.h"
#include "tests/support/qt/form_rows.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/message_catcher.h"
#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/unit_tests.h"

using shrink::forms::ControlKind;
using shrink::forms::ControlRow;
using shrink::forms::kMainWindowForm;
using shrink::gui::MainWindow;
using shrink::gui::SetControlText;
using shrink::test_support::BoxName;
using shrink::test_support::ControlsBeyondTheTable;
using shrink::test_support::FormUser;
using shrink::test_support::FullSet;
using shrink::test_support::MessageCatcher;
using shrink::test_support::RightClick;
using shrink::test_support::RowMismatch;
using shrink::test_support::ScratchSettings;

// Condition boxes and what is pasted into each, in the order given.
using Conditions = QList<QPair<int, QString>>;
// Condition boxes and their tooltips.
using Tips = std::map<int, QString>;
// Tips needs this registration before QTest::addColumn<Tips> and QFETCH can carry it as a data
// column in countsInTooltipsAfterARun.
Q_DECLARE_METATYPE(Tips)

namespace {

// 46 for "编辑框46".
int BoxNumber(const char* name) { return QString::fromUtf8(name).mid(3).toInt(); }

// A linear scan of kMainWindowForm that returns a pointer into the table itself, or nullptr when
// no row has that name. everyControlAsItsTable dereferences it unchecked because its names come
// from the same table. Callers that build a name from a box number must check for nullptr first.
const ControlRow* FormRow(const QByteArray& name) {
  for (const ControlRow& row : kMainWindowForm) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// Only these three kinds count as condition boxes. Result and count boxes are left out, so the
// pipeline check and the double-click rows never treat 33, 34, 46 or 47 as a condition.
bool IsConditionKind(ControlKind kind) {
  return kind == ControlKind::kDigitBox || kind == ControlKind::kBoldGroupBox ||
         kind == ControlKind::kListBox;
}

// The condition boxes of both panels: 1-32 and 35-45.
QList<int> ConditionBoxes() {
  // Boxes 33 and 34 are skipped, and the loop stops at 45 so 46 and 47 never enter. That leaves 45
  // - 2 = 43 condition boxes, which is also the number of rows in
  // doubleClickEmptiesExactlyThatBox.
  QList<int> boxes;
  for (int box = 1; box <= 45; ++box) {
    if (box != 33 && box != 34) boxes << box;
  }
  return boxes;
}

}  // namespace

// Each slot gets a new MainWindow from init and loses it in cleanup, so no slot sees another's
// text, tooltips or open statistics windows. Helpers read the form through user_ by control name.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The clipboard is seeded with a known word so a test can tell whether a double-click copied
  // anything. If a copy happens, the clipboard no longer reads "untouched".
  void init() {
    window_ = std::make_unique<MainWindow>();
    user_ = FormUser(window_.get());
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  }
  void cleanup() {
    // Closed first, as the user closes it: the windows it opened close with it.
    window_->close();
    // Destroying the window after closing it leaves init free to build a fresh one for the next
    // slot.
    window_.reset();
  }

  void everyControlAsItsTable_data() {
    QTest::addColumn<QByteArray>("name");
    // Each data row is named after its control, so a failure names the control whose table row
    // disagrees.
    for (const ControlRow& row : kMainWindowForm) QTest::newRow(row.name) << QByteArray(row.name);
  }
  void everyControlAsItsTable() {
    QFETCH(QByteArray, name);
    // RowMismatch reports a difference as text, so an empty string means the control matches its
    // row.
    QCOMPARE(RowMismatch(Form(), *FormRow(name)), QString());
  }

  void formHoldsExactlyItsTable() {
    // The two checks run in opposite directions. No control may exist beyond the table, and the
    // table stays at exactly 100 rows, so adding a control means changing both the table and this
    // count.
    QCOMPARE(ControlsBeyondTheTable(Form(), kMainWindowForm), QStringList());
    QCOMPARE(std::size(kMainWindowForm), std::size_t{100});
  }

  void windowItself() {
    // Nobody's number unless the build names one (empty in the test builds).
    QCOMPARE(window_->windowTitle(),
             QStringLiteral("需要计划平台的加QQ：" NUMSHRINK_CONTACT_NUMBER));
    // The form's 740 x 548 below the menu bar, which the window grows by.
    const int bar = window_->findChild<QMenuBar*>()->sizeHint().height();
    // A zero bar height would let the size checks below pass without showing that the window grows
    // by the bar.
    QVERIFY(bar > 0);
    // Equal minimum and maximum sizes fix the window at the form's size plus the bar.
    QCOMPARE(window_->minimumSize(), QSize(740, 548 + bar));
    QCOMPARE(window_->maximumSize(), QSize(740, 548 + bar));
    // Geometry is only checked after the window has been shown and exposed, because the frame
    // changes the client size.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Once framed, the client area is smaller by the frame, the form's part of it too.
    const QSize client = window_->size();
    // The bar spans the full client width at the top, and the form takes all the height below it.
    QCOMPARE(window_->findChild<QMenuBar*>()->geometry(), QRect(0, 0, client.width(), bar));
    QCOMPARE(Form()->geometry(), QRect(0, bar, client.width(), client.height() - bar));
    // Only the minimize button is asked for. A maximize button would contradict the fixed size.
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The icon must offer both the smallest and the largest common sizes.
    const QList<QSize> icon_sizes = window_->windowIcon().availableSizes();
    QVERIFY(icon_sizes.contains(QSize(16, 16)));
    QVERIFY(icon_sizes.contains(QSize(256, 256)));
  }

  void pipelinesReadConditionBoxesOfTheForm() {
    // `seen` is shared by both pipelines, so one box used twice, even once in each run, fails the
    // insert check.
    std::set<int> seen;
    const auto check = [&](int box) {
      const ControlRow* row = FormRow(BoxName(box));
      QVERIFY2(row != nullptr && IsConditionKind(row->kind), BoxName(box).constData());
      QVERIFY2(seen.insert(box).second, BoxName(box).constData());
    };
    for (const shrink::PipelineStep& step : shrink::kLastThreePipeline) check(step.box);
    for (const shrink::PipelineStep& step : shrink::kLastTwoPipeline) check(step.box);
    // Every condition box on the form takes part in one run.
    for (const ControlRow& row : kMainWindowForm) {
      // This loop runs the other way: each condition box on the form must be read by exactly one
      // pipeline step. Together with the checks above, pipeline steps and condition boxes match
      // one to one.
      if (IsConditionKind(row.kind)) QVERIFY2(seen.count(BoxNumber(row.name)) == 1, row.name);
    }
    // Each run's outputs must land in a result box and a count box of the form, not in a condition
    // box.
    for (const shrink::RunOutput output : {shrink::kLastThreeOutput, shrink::kLastTwoOutput}) {
      QCOMPARE(FormRow(BoxName(output.result_box))->kind, ControlKind::kResultBox);
      QCOMPARE(FormRow(BoxName(output.count_box))->kind, ControlKind::kCountBox);
    }
  }

  void shrinkLastThree_data() {
    QTest::addColumn<Conditions>("conditions");
    QTest::addColumn<QString>("result");  // null: only the count is checked
    QTest::addColumn<QString>("count");
    // A null result skips the result check, while "" requires an empty result. Worked counts: 定胆码
    // 1 keeps 1000 - 9^3 = 271 numbers. Adding 通杀码 2 removes those containing 2: of the 729
    // numbers without 2, 512 lack 1 too, so 729 - 512 = 217. 定百位 12 keeps 2 × 100 = 200.
    QTest::newRow("no conditions") << Conditions{} << FullSet(3) << "计1000注";
    QTest::newRow("定胆码 1") << Conditions{{1, "1"}} << QString() << "计271注";
    QTest::newRow("定胆码 1, 通杀码 2") << Conditions{{1, "1"}, {2, "2"}} << QString() << "计217注";
    QTest::newRow("定百位 12") << Conditions{{3, "12"}} << QString() << "计200注";
    QTest::newRow("定个位 5 and 杀个位 5") << Conditions{{7, "5"}, {8, "5"}} << ""
                                           << "计0注";
    QTest::newRow("pasted space in 定胆码") << Conditions{{1, " "}} << ""
                                            << "计0注";
    QTest::newRow("pasted space in 通杀码") << Conditions{{2, " "}} << FullSet(3) << "计1000注";
    QTest::newRow("bold group applied last keeps its space")
        << Conditions{{3, "9"}, {5, "9"}, {35, "9=3"}} << "999 "
        << "计1注";
    QTest::newRow("bold group, then a base")
        << Conditions{{3, "9"}, {35, "9=12"}, {42, "919\n999\n990"}} << "919 990"
        << "计2注";
    QTest::newRow("base over two lines") << Conditions{{42, "000\n999"}} << "000 999"
                                         << "计2注";
  }
  void shrinkLastThree() {
    // Boxes are pasted in the order the row lists them. The bold-group rows rely on this order.
    QFETCH(Conditions, conditions);
    QFETCH(QString, result);
    QFETCH(QString, count);
    for (const auto& [box, text] : conditions) user_.Paste(BoxName(box), text);

    // 按钮3 runs the last-three panel, which writes its result to 46 and its count to 47.
    user_.Click("按钮3");

    if (!result.isNull()) QCOMPARE(BoxText(46), result);
    QCOMPARE(BoxText(47), count);
  }

  void shrinkLastTwo_data() {
    QTest::addColumn<Conditions>("conditions");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("count");
    // Worked count: 保留胆码 0 keeps the two-digit numbers with a 0, which is 100 - 9 × 9 = 19. The
    // row lists all 19.
    QTest::newRow("no conditions") << Conditions{} << FullSet(2) << "计100注";
    QTest::newRow("保留胆码 0") << Conditions{{19, "0"}}
                                << "00 01 02 03 04 05 06 07 08 09 10 20 30 40 50 60 70 80 90"
                                << "计19注";
    QTest::newRow("保留胆码 1, 删除胆码 1") << Conditions{{19, "1"}, {20, "1"}} << ""
                                            << "计0注";
    QTest::newRow("保留十位 3, 保留个位 5") << Conditions{{21, "3"}, {23, "5"}} << "35"
                                            << "计1注";
    QTest::newRow("保留直选单式 a line break") << Conditions{{29, "\n"}} << ""
                                               << "计0注";
    QTest::newRow("删除直选单式 a line break") << Conditions{{30, "\n"}} << FullSet(2) << "计100注";
    QTest::newRow("保留组选单式 53") << Conditions{{31, "53"}} << "35 53"
                                     << "计2注";
  }
  void shrinkLastTwo() {
    QFETCH(Conditions, conditions);
    QFETCH(QString, result);
    QFETCH(QString, count);
    // These are the last-two condition boxes; 按钮1 runs them and writes the result to 33 and the
    // count to 34.
    for (const auto& [box, text] : conditions) user_.Paste(BoxName(box), text);

    user_.Click("按钮1");

    QCOMPARE(BoxText(33), result);
    QCOMPARE(BoxText(34), count);
  }

  void runningAgainGivesTheSame() {
    user_.Paste(BoxName(23), "5");
    // Digit 5 kept in box 23 leaves 10 of the 100. The second click must give the same text and
    // count of 10. This shows that each run starts again from the full set, not from the last
    // result.
    user_.Click("按钮1");
    const QString first = BoxText(33);
    user_.Click("按钮1");
    QCOMPARE(BoxText(33), first);
    QCOMPARE(BoxText(34), QStringLiteral("计10注"));
  }

  void clearLastThreeKeepsComboAndCount() {
    // Every box is filled and the run is made first, so each box holds something that the clear
    // could visibly remove.
    FillEveryBox();
    user_.Click("按钮3");
    const std::map<int, QString> before = AllBoxTexts();

    // 按钮4 clears the last-three panel. Its listed boxes empty, while box 41, count box 47 and the
    // whole last-two range 19-34 keep their texts.
    user_.Click("按钮4");

    for (const int box : shrink::kLastThreeClearedBoxes) QCOMPARE(BoxText(box), QString());
    QCOMPARE(BoxText(41), before.at(41));
    QCOMPARE(BoxText(47), before.at(47));
    for (int box = 19; box <= 34; ++box) QCOMPARE(BoxText(box), before.at(box));
  }

  void clearLastTwoKeepsCount() {
    FillEveryBox();
    user_.Click("按钮1");
    const std::map<int, QString> before = AllBoxTexts();

    user_.Click("按钮2");

    // 按钮2 clears the last-two panel. Its listed boxes empty, count box 34 keeps its text, and
    // every box outside 19-34 is unchanged.
    for (const int box : shrink::kLastTwoClearedBoxes) QCOMPARE(BoxText(box), QString());
    QCOMPARE(BoxText(34), before.at(34));
    for (int box = 1; box <= 47; ++box) {
      if (box < 19 || box > 34) QCOMPARE(BoxText(box), before.at(box));
    }
    // The next run starts from the full set again.
    user_.Click("按钮1");
    QCOMPARE(BoxText(34), QStringLiteral("计100注"));
  }

  void eachRunTouchesOnlyItsPanel() {
    FillEveryBox();
    const std::map<int, QString> before = AllBoxTexts();
    // The last-three run must leave 19-34 as filled. The last-two run must then leave everything
    // outside 19-34 as the first run left it.
    user_.Click("按钮3");
    for (int box = 19; box <= 34; ++box) QCOMPARE(BoxText(box), before.at(box));
    const std::map<int, QString> after_three = AllBoxTexts();
    user_.Click("按钮1");
    for (int box = 1; box <= 47; ++box) {
      if (box < 19 || box > 34) QCOMPARE(BoxText(box), after_three.at(box));
    }
  }

  void doubleClickEmptiesExactlyThatBox_data() {
    QTest::addColumn<int>("box");
    // One row per condition box, 43 in all, each named after its box.
    for (const int box : ConditionBoxes()) QTest::newRow(BoxName(box).constData()) << box;
  }
  void doubleClickEmptiesExactlyThatBox() {
    QFETCH(int, box);
    // Filling every box first makes an emptied box, or a wrongly emptied neighbour, visible.
    FillEveryBox();
    const std::map<int, QString> before = AllBoxTexts();

    user_.DoubleClick(BoxName(box));

    for (const auto& [other, text] : before)
      QCOMPARE(BoxText(other), other == box ? QString() : text);
    // A condition box's double-click only empties it. The seeded clipboard word must survive.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  }

  void doubleClickEmptyingCanBeUndone() {
    user_.Paste(BoxName(41), "09\n18");
    user_.DoubleClick(BoxName(41));
    QCOMPARE(BoxText(41), QString());
    // The undo brings the text back with \r\n line ends, although "\n" was pasted. Comparisons of
    // multi-line text go by that form.
    QTest::keyClick(user_.Control(BoxName(41)), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(BoxText(41), QStringLiteral("09\r\n18"));
  }

  void resultBoxCopies_data() {
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<Conditions>("conditions");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("copied");
    // The rows without a run use an empty button name and expect "". The clipboard must then read
    // empty, not "untouched".
    QTest::newRow("编辑框46 after a run") << QByteArray("按钮3") << Conditions{{3, "9"}, {5, "9"}}
                                          << 46 << "990 991 992 993 994 995 996 997 998 999";
    QTest::newRow("编辑框46 with its trailing space")
        << QByteArray("按钮3") << Conditions{{3, "9"}, {5, "9"}, {35, "9=3"}} << 46 << "999 ";
    QTest::newRow("编辑框33 after a run")
        << QByteArray("按钮1") << Conditions{{21, "3"}} << 33 << "30 31 32 33 34 35 36 37 38 39";
    QTest::newRow("编辑框46 empty") << QByteArray() << Conditions{} << 46 << "";
    QTest::newRow("编辑框33 empty") << QByteArray() << Conditions{} << 33 << "";
  }
  void resultBoxCopies() {
    QFETCH(QByteArray, run);
    QFETCH(Conditions, conditions);
    QFETCH(int, box);
    QFETCH(QString, copied);
    for (const auto& [condition, text] : conditions) user_.Paste(BoxName(condition), text);
    // An empty run name means no button is clicked, so the double-click meets an empty result box.
    if (!run.isEmpty()) user_.Click(run.constData());

    user_.DoubleClick(BoxName(box));

    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // A result box's double-click copies without emptying, and the trailing space copies too.
    QCOMPARE(BoxText(box), copied);
  }

  void countBoxesIgnoreDoubleClicks_data() {
    QTest::addColumn<int>("box");
    QTest::newRow("编辑框47") << 47;
    QTest::newRow("编辑框34") << 34;
  }
  void countBoxesIgnoreDoubleClicks() {
    QFETCH(int, box);
    // Both runs are made so that both count boxes hold a count before the double-click.
    user_.Click("按钮3");
    user_.Click("按钮1");
    const std::map<int, QString> before = AllBoxTexts();
    user_.DoubleClick(BoxName(box));
    // The snapshot covers all 47 boxes, so any change anywhere fails, and the clipboard must keep
    // its seed.
    QCOMPARE(AllBoxTexts(), before);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  }

  void button8DoesNothing() {
    FillEveryBox();
    const std::map<int, QString> before = AllBoxTexts();
    // Counting top-level widgets catches a window opened by the click, even one without a title.
    const qsizetype windows = QApplication::topLevelWidgets().size();
    user_.Click("按钮8");
    QCOMPARE(AllBoxTexts(), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
  }

  // Tab walks each panel's condition boxes in the order its run reads them,
  // then its result row, and ends with the tool buttons.
  void tabFollowsThePipelines() {
    // 55 names, so the loop below presses Tab 54 times. The last-three panel comes first (1-18,
    // then 35-45, then its result row), then the last-two panel (19-32, result row), then the four
    // tool buttons.
    const QStringList expected = {
        "编辑框1",  "编辑框2",  "编辑框3",  "编辑框4",  "编辑框5",  "编辑框6",  "编辑框7",
        "编辑框8",  "编辑框9",  "编辑框10", "编辑框11", "编辑框12", "编辑框13", "编辑框14",
        "编辑框15", "编辑框16", "编辑框17", "编辑框18", "编辑框35", "编辑框36", "编辑框37",
        "编辑框38", "编辑框39", "编辑框40", "编辑框41", "编辑框42", "编辑框43", "编辑框44",
        "编辑框45", "编辑框46", "按钮3",    "编辑框47", "按钮4",    "编辑框19", "编辑框20",
        "编辑框21", "编辑框22", "编辑框23", "编辑框24", "编辑框25", "编辑框26", "编辑框27",
        "编辑框28", "编辑框29", "编辑框30", "编辑框31", "编辑框32", "编辑框33", "按钮1",
        "编辑框34", "按钮2",    "按钮5",    "按钮6",    "按钮7",    "按钮8"};
    window_->show();
    // Keyboard focus and Tab only work in the active window, so the test waits for activation, not
    // just exposure.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    user_.Control("编辑框1")->setFocus();

    // The starting control is recorded before any Tab, which is why the loop starts at step 1.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < expected.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
  }

  void everyBoxHasANameForScreenReaders() {
    std::set<QString> names;
    for (const ControlRow& row : kMainWindowForm) {
      // A prefix test on the UTF-8 bytes, so only rows whose name starts with 编辑框 are checked.
      if (std::string_view(row.name).rfind("编辑框", 0) != 0) continue;
      QAccessibleInterface* accessible =
          QAccessible::queryAccessibleInterface(user_.Control(row.name));
      QVERIFY(accessible != nullptr);
      const QString name = accessible->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), row.name);
      // Names must differ, so a screen reader never reads two boxes the same way.
      QVERIFY2(names.insert(name).second, qPrintable(name));
    }
    // Box 1 is named by its caption, 定胆码.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(user_.Control(BoxName(1)))->text(QAccessible::Name),
        QStringLiteral("定胆码"));
  }

  // After 缩水 each condition box the run applied says what it did; the
  // counts of these small fixtures are worked out by hand.
  void countsInTooltipsAfterARun_data() {
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<Conditions>("conditions");
    // A box not in Tips must have an empty tooltip. Worked counts for the first row: 定胆码 1 alone
    // drops the 729 numbers without 1. 定百位 9 alone drops 900. Applied after 定胆码, it meets 271
    // numbers, of which 19 have hundreds digit 9, so it drops 252. The same 252 are dropped by 定百位
    // alone, since 定胆码 keeps them. 定胆码 alone drops 9 × 9 = 81, the numbers with hundreds digit 9
    // and no 1.
    QTest::addColumn<Tips>("tips");  // every other condition box has none
    QTest::newRow("后三: 定胆码 1, 定百位 9")
        << QByteArray("按钮3") << Conditions{{1, "1"}, {3, "9"}}
        << Tips{{1, "单独排除 729 注 · 顺序排除 729 注 · 唯一排除 81 注"},
                {3, "单独排除 900 注 · 顺序排除 252 注 · 唯一排除 252 注"}};
    // Boxes 7 and 8 leave nothing, so the bold group's second and third counts are 0, though alone
    // it would drop 757.
    QTest::newRow("后三: nothing left for the bold group")
        << QByteArray("按钮3") << Conditions{{7, "5"}, {8, "5"}, {35, "5=1"}}
        << Tips{{7, "单独排除 900 注 · 顺序排除 900 注 · 唯一排除 162 注"},
                {8, "单独排除 100 注 · 顺序排除 100 注 · 唯一排除 81 注"},
                {35, "单独排除 757 注 · 顺序排除 0 注 · 唯一排除 0 注"}};
    // Worked counts: 保留十位 3 meets the 19 numbers kept by 保留胆码 0 and keeps only 30, dropping 18.
    // 保留胆码 0 alone drops the numbers from 31-39, which is 9.
    QTest::newRow("后二: 保留胆码 0, 保留十位 3")
        << QByteArray("按钮1") << Conditions{{19, "0"}, {21, "3"}}
        << Tips{{19, "单独排除 81 注 · 顺序排除 81 注 · 唯一排除 9 注"},
                {21, "单独排除 90 注 · 顺序排除 18 注 · 唯一排除 18 注"}};
    QTest::newRow("后二: a pasted letter drops nothing")
        << QByteArray("按钮1") << Conditions{{20, "x"}}
        << Tips{{20, "单独排除 0 注 · 顺序排除 0 注 · 唯一排除 0 注"}};
    QTest::newRow("后二: no conditions") << QByteArray("按钮1") << Conditions{} << Tips{};
  }
  void countsInTooltipsAfterARun() {
    QFETCH(QByteArray, run);
    QFETCH(Conditions, conditions);
    QFETCH(Tips, tips);
    for (const auto& [box, text] : conditions) user_.Paste(BoxName(box), text);

    // The counts reach the tooltips only after the result is on the screen. Checking right after
    // the click would see none.
    RunAndSettle(run);

    // Every condition box of both panels is checked, so a run that writes into the other panel's
    // tooltips fails.
    for (const int box : ConditionBoxes()) {
      QCOMPARE(user_.Control(BoxName(box))->toolTip(), tips.count(box) ? tips.at(box) : QString());
    }
  }

  void tooltipsFollowTheBoxesUntilTheNextRun() {
    user_.Paste(BoxName(1), "1");
    user_.Paste(BoxName(3), "9");
    user_.Paste(BoxName(19), "0");
    // Both panels are run so that each holds counts before the boxes change.
    RunAndSettle("按钮3");
    RunAndSettle("按钮1");

    // An emptied box loses its counts at once. A box filled after the run has none until the next
    // run, while untouched box 1 keeps its counts.
    user_.DoubleClick(BoxName(3));  // emptied: its counts go
    user_.Paste(BoxName(5), "2");   // filled since: no counts until the next run
    QCOMPARE(user_.Control(BoxName(3))->toolTip(), QString());
    QCOMPARE(user_.Control(BoxName(5))->toolTip(), QString());
    QCOMPARE(user_.Control(BoxName(1))->toolTip(),
             QStringLiteral("单独排除 729 注 · 顺序排除 729 注 · 唯一排除 81 注"));

    // Box 5 now has counts, worked out as for 定百位 9 against the 271 numbers kept by 定胆码 1.
    RunAndSettle("按钮3");
    QCOMPARE(user_.Control(BoxName(1))->toolTip(),
             QStringLiteral("单独排除 729 注 · 顺序排除 729 注 · 唯一排除 81 注"));
    QCOMPARE(user_.Control(BoxName(5))->toolTip(),
             QStringLiteral("单独排除 900 注 · 顺序排除 252 注 · 唯一排除 252 注"));
    // The other panel's run left this one's counts alone, and the other way round.
    QCOMPARE(user_.Control(BoxName(19))->toolTip(),
             QStringLiteral("单独排除 81 注 · 顺序排除 81 注 · 唯一排除 81 注"));

    // The last-three clear takes counts away with the text. Box 19, in the other panel, keeps its
    // own.
    user_.Click("按钮4");  // 清空 empties the boxes, and their counts go with them
    QCOMPARE(user_.Control(BoxName(1))->toolTip(), QString());
    QCOMPARE(user_.Control(BoxName(5))->toolTip(), QString());
    QCOMPARE(user_.Control(BoxName(19))->toolTip(),
             QStringLiteral("单独排除 81 注 · 顺序排除 81 注 · 唯一排除 81 注"));
  }

  void aBoxEmptiedBeforeTheCountsComeGetsNone() {
    user_.Paste(BoxName(1), "1");
    user_.Paste(BoxName(3), "9");
    user_.Click("按钮3");
    // The box is emptied after the click but before events run, so the counts arriving later find
    // it empty and skip it. Box 1 still gets its counts.
    SetControlText(user_.Control(BoxName(3)), "");
    QCoreApplication::processEvents();
    QCOMPARE(user_.Control(BoxName(3))->toolTip(), QString());
    QCOMPARE(user_.Control(BoxName(1))->toolTip(),
             QStringLiteral("单独排除 729 注 · 顺序排除 729 注 · 唯一排除 81 注"));
  }

  void resultBoxesTellOfTheRightClick_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::newRow("编辑框46") << QByteArray("编辑框46");
    QTest::newRow("编辑框33") << QByteArray("编辑框33");
  }
  void resultBoxesTellOfTheRightClick() {
    QFETCH(QByteArray, box);
    // Both result boxes carry this same tooltip from the start, before any run.
    QCOMPARE(user_.Control(box)->toolTip(),
             QStringLiteral("双击复制结果 · 右键：条件统计与容错、保存方案、打开方案、最近方案"));
  }

  // The panel's actions, in the menu of every box and alone on its background.
  void rightClickMenus_data() {
    QTest::addColumn<QByteArray>("clicked");
    QTest::addColumn<bool>("editActions");
    QTest::newRow("digit box") << QByteArray("编辑框1") << true;
    QTest::newRow("bold-group box") << QByteArray("编辑框40") << true;
    QTest::newRow("list box") << QByteArray("编辑框29") << true;
    // Result and count boxes get the edit menu too. Only backgrounds and captions get the panel
    // actions alone.
    QTest::newRow("result box") << QByteArray("编辑框46") << true;
    QTest::newRow("count box") << QByteArray("编辑框34") << true;
    QTest::newRow("last-three background") << QByteArray("分组框1") << false;
    QTest::newRow("last-two result area") << QByteArray("分组框3") << false;
    QTest::newRow("a caption") << QByteArray("标签25") << false;
  }
  void rightClickMenus() {
    QFETCH(QByteArray, clicked);
    QFETCH(bool, editActions);
    QMenu* menu = RightClick(user_.Control(clicked));
    QVERIFY(menu != nullptr);
    QStringList shown;
    // Entries read as "text|keys" and separators as "-", the same form MenuTexts uses.
    for (const QAction* action : menu->actions()) {
      shown << (action->isSeparator() ? QStringLiteral("-")
                                      : action->text() + u'|' + action->shortcut().toString());
    }
    const QStringList panel_actions{"条件统计与容错…|Ctrl+T", "更多条件|Ctrl+M",
                                    "历史验证…|Ctrl+H",       "保存方案…|Ctrl+S",
                                    "打开方案…|Ctrl+O",       "最近方案|"};
    // The panel actions must be the menu's last six entries, in this order.
    QCOMPARE(shown.mid(shown.size() - panel_actions.size()), panel_actions);
    if (editActions) {
      // Edit boxes keep their standard actions, whose text carries the shortcut after a tab. A
      // separator must sit just before the panel's six.
      QVERIFY2(shown.contains(QStringLiteral("&Copy\tCtrl+C|")), qPrintable(shown.join(u' ')));
      QCOMPARE(shown.at(shown.size() - panel_actions.size() - 1), QStringLiteral("-"));
    } else {
      QCOMPARE(shown.size(), panel_actions.size());
    }
    // The menu is closed so it does not outlast the test.
    menu->close();
  }

  // Ctrl+T opens the statistics window of the panel that holds the focus,
  // once: pressed again it brings that window forward.
  void ctrlTOpensOneWindowPerPanel_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("secondTitle");
    QTest::newRow("定胆码, then 保留胆码") << QByteArray("编辑框1") << "后三条件统计与容错"
                                           << QByteArray("编辑框19") << "后二条件统计与容错";
    QTest::newRow("后二 result, then 后三 count") << QByteArray("编辑框33") << "后二条件统计与容错"
                                                  << QByteArray("编辑框47") << "后三条件统计与容错";
    // Focus on a tool button, which lies outside both panels, opens the last-three window.
    QTest::newRow("a tool button counts as neither panel")
        << QByteArray("按钮5") << "后三条件统计与容错" << QByteArray("编辑框32")
        << "后二条件统计与容错";
  }
  void ctrlTOpensOneWindowPerPanel() {
    QFETCH(QByteArray, first);
    QFETCH(QString, firstTitle);
    QFETCH(QByteArray, second);
    QFETCH(QString, secondTitle);
    window_->show();
    // Ctrl+T goes by focus, and focus needs the window active.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    user_.Control(first)->setFocus();
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(StatisticsTitles(), QStringList{firstTitle});
    // QPointer lets the second press be compared with the very window the first one opened.
    QPointer<QWidget> opened = StatisticsWindows().front();
    QVERIFY(opened->isVisible());

    // The opened statistics window may have taken activation. Reactivating the main window lets
    // the next Ctrl+T reach it.
    QApplication::setActiveWindow(window_.get());
    user_.Control(first)->setFocus();
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(StatisticsTitles(), QStringList{firstTitle});
    // A second press for the same panel must bring the existing window forward, not add one.
    QCOMPARE(StatisticsWindows().front(), opened.data());

    QApplication::setActiveWindow(window_.get());
    user_.Control(second)->setFocus();
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
    QStringList both{firstTitle, secondTitle};
    // StatisticsTitles sorts its list, so the expected pair is sorted too.
    both.sort();
    QCOMPARE(StatisticsTitles(), both);

    // Closing the main window closes both; nothing is left to reopen them.
    window_->close();
    // QTRY because the statistics windows may close only once events are processed.
    QTRY_COMPARE(StatisticsTitles(), QStringList());
  }

  void menuOpensTheRightClickedPanelsWindow() {
    // Focus is put in the last-three panel on purpose. The window that opens must follow the
    // right-clicked box, which is in the last-two panel.
    user_.Control("编辑框1")->setFocus();
    QMenu* menu = RightClick(user_.Control("编辑框29"));
    QVERIFY(menu != nullptr);
    // Six from the end is 条件统计与容错…, the first of the six panel actions.
    menu->actions().at(menu->actions().size() - 6)->trigger();
    menu->close();
    QCOMPARE(StatisticsTitles(), QStringList{"后二条件统计与容错"});
  }

  void windowActionsHaveNamesAndKeys() {
    QStringList actions;
    for (const QAction* action : window_->actions()) {
      // The number is Qt::ShortcutContext; 1 is Qt::WindowShortcut, so each key works anywhere in
      // the main window.
      actions << action->text() + u'|' + action->shortcut().toString() + u'|' +
                     QString::number(action->shortcutContext());
    }
    QCOMPARE(actions,
             (QStringList{"保存方案…|Ctrl+S|1", "打开方案…|Ctrl+O|1", "条件统计与容错…|Ctrl+T|1",
                          "更多条件|Ctrl+M|1", "历史验证…|Ctrl+H|1"}));
  }

  // The menu bar shows what lies beyond the form; its keys are the window's
  // own actions, so each works once.
  void menuBarEntries() {
    QStringList menus;
    for (const QAction* menu : window_->findChild<QMenuBar*>()->actions()) {
      // Each menu reads as "title:entries", with entries in MenuTexts form joined by spaces.
      menus << menu->text() + u':' + MenuTexts(*menu->menu()).join(u' ');
    }
    QCOMPARE(
        menus,
        (QStringList{"方案:打开方案…|Ctrl+O 保存方案…|Ctrl+S 最近方案| - 退出|",
                     "工具:条件统计与容错…|Ctrl+T 更多条件|Ctrl+M 历史验证…|Ctrl+H - "
                     "载入开奖数据…| 最近开奖文件| - 后三交集工具| 后二交集工具| 后二后三交际工具|",
                     "帮助:使用说明| 关于 numshrink|"}));
    // The menu bar holds the window's own action objects, found here by object name. A shortcut
    // therefore lives on one action and fires once.
    QCOMPARE(MenuAction("方案", "打开方案…"), window_->findChild<QAction*>("打开方案"));
    QCOMPARE(MenuAction("方案", "保存方案…"), window_->findChild<QAction*>("保存方案"));
    QCOMPARE(MenuAction("工具", "条件统计与容错…"), window_->findChild<QAction*>("条件统计与容错"));
  }

  void menuBarOpensTheWindows() {
    window_->show();
    // The window is made active so the statistics window opens for the default last-three panel.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    MenuAction("工具", "条件统计与容错…")->trigger();
    QCOMPARE(StatisticsTitles(), QStringList{"后三条件统计与容错"});
    const QStringList tools{"后三交集工具", "后二交集工具", "后二后三交际工具"};
    for (const QString& tool : tools) {
      const qsizetype before = QApplication::topLevelWidgets().size();
      MenuAction("工具", tool)->trigger();
      // Each tool entry must add exactly one top-level widget.
      QCOMPARE(QApplication::topLevelWidgets().size(), before + 1);
    }

    MenuAction("帮助", "使用说明")->trigger();
    const auto* usage = qobject_cast<QTextBrowser*>(TopLevel(QStringLiteral("使用说明")));
    QVERIFY(usage != nullptr);
    QVERIFY(usage->isVisible());
    QVERIFY(usage->toPlainText().startsWith(QStringLiteral("Condition formats")));
    QVERIFY(usage->toPlainText().contains(QStringLiteral("胆组 ①–⑥")));
    QVERIFY(!usage->toPlainText().contains(QStringLiteral("The command line")));

    // MessageCatcher collects the message that 关于 would show, as "title|text". Exactly one must
    // come.
    MessageCatcher catcher;
    MenuAction("帮助", "关于 numshrink")->trigger();
    QCOMPARE(catcher.messages.size(), 1);
    QVERIFY(catcher.messages.front().startsWith(QStringLiteral("关于 numshrink|numshrink ")));
    QVERIFY(catcher.messages.front().contains(QStringLiteral("许可证：MIT License\nCopyright")));

    // 退出 closes the main window and every window it opened.
    MenuAction("方案", "退出")->trigger();
    // Closing may be deferred, hence QTRY. The help browser and the statistics windows must go
    // with the main window.
    QTRY_VERIFY(!window_->isVisible());
    QTRY_VERIFY(TopLevel(QStringLiteral("使用说明")) == nullptr);
    QCOMPARE(StatisticsTitles(), QStringList());
  }

  void drawnAtTheScreensScale() {
    // Run at QT_SCALE_FACTOR=2 too: the form keeps its sizes and draws at
    // twice the pixels, not a blown-up picture.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    const QPixmap drawn = window_->grab();
    // A grab at the screen's scale carries that device pixel ratio, and its pixel size is the
    // window size times the ratio. At a factor of 2, a 740-wide window gives 1480 pixels.
    QCOMPARE(drawn.devicePixelRatio(), window_->devicePixelRatioF());
    QCOMPARE(drawn.size(), window_->size() * window_->devicePixelRatioF());
    // Control geometry stays in form units whatever the scale.
    QCOMPARE(user_.Control("按钮5")->geometry(), QRect(696, 6, 32, 80));
  }

  void columnCaptionsStandOverTheirBoxes_data() {
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    // Each caption holds two words separated by spaces, one over each of two boxes side by side.
    QTest::newRow("标签39, six spaces")
        << QByteArray("标签39") << QByteArray("编辑框42") << QByteArray("编辑框43");
    QTest::newRow("标签40, five spaces")
        << QByteArray("标签40") << QByteArray("编辑框44") << QByteArray("编辑框45");
    QTest::newRow("标签24, ten spaces")
        << QByteArray("标签24") << QByteArray("编辑框29") << QByteArray("编辑框30");
    QTest::newRow("标签25, nine spaces")
        << QByteArray("标签25") << QByteArray("编辑框31") << QByteArray("编辑框32");
  }
  void columnCaptionsStandOverTheirBoxes() {
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The comparisons use geometry() and x(), both in parent coordinates, so the label and its
    // boxes are measured in the same frame only when they share a parent.
    const auto* label = qobject_cast<QLabel*>(user_.Control(caption));
    const QRect left_box = user_.Control(left)->geometry();
    const QRect right_box = user_.Control(right)->geometry();
    // The words as the label lays them out, from its left edge.
    const QString text = label->text();
    // For a text like "AB      CD", first_end is the first space's index (2) and second_start is
    // the index after the last space (8). Advances are measured on the text up to those points.
    const qsizetype first_end = text.indexOf(u' ');
    const qsizetype second_start = text.lastIndexOf(u' ') + 1;
    const QFontMetrics metrics(label->font());
    const int first_right = label->x() + metrics.horizontalAdvance(text.left(first_end));
    const int second_left = label->x() + metrics.horizontalAdvance(text.left(second_start));
    const int second_right = label->x() + metrics.horizontalAdvance(text);

    // The first word must lie within the left box's span. The second word, measured from the same
    // label origin, must lie within the right box's span.
    QVERIFY2(label->x() >= left_box.x() && first_right <= left_box.x() + left_box.width(),
             qPrintable(QStringLiteral("first word at %1-%2").arg(label->x()).arg(first_right)));
    QVERIFY2(second_left >= right_box.x() && second_right <= right_box.x() + right_box.width(),
             qPrintable(QStringLiteral("second word at %1-%2, its box at %3-%4")
                            .arg(second_left)
                            .arg(second_right)
                            .arg(right_box.x())
                            .arg(right_box.x() + right_box.width())));
  }

 private:
  // Declared before window_, so the scratch settings exist before any window is built and are
  // destroyed after it.
  ScratchSettings settings_;

  // Only visible statistics windows count, so one that was closed but still exists is left out.
  static QList<QWidget*> StatisticsWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<shrink::gui::StatisticsWindow*>(window) != nullptr && window->isVisible()) {
        windows << window;
      }
    }
    return windows;
  }

  // The titles of the open statistics windows, sorted.
  QWidget* Form() const { return window_->findChild<QWidget*>(QStringLiteral("窗体")); }

  // The entry `text` of the menu bar's menu `menu`.
  QAction* MenuAction(const QString& menu, const QString& text) const {
    // Returns nullptr when the menu or entry is not found. Callers trigger the result directly.
    for (const QAction* shown : window_->findChild<QMenuBar*>()->actions()) {
      if (shown->text() != menu) continue;
      for (QAction* entry : shown->menu()->actions()) {
        if (entry->text() == text) return entry;
      }
    }
    return nullptr;
  }

  // Each entry as "text|keys", a separator as "-".
  static QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
      texts << (action->isSeparator() ? QStringLiteral("-")
                                      : action->text() + u'|' + action->shortcut().toString());
    }
    return texts;
  }

  // The visible top-level window titled `title`, or nullptr.
  static QWidget* TopLevel(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->windowTitle() == title) return window;
    }
    return nullptr;
  }

  // Sorting makes comparisons independent of top-level widget order.
  static QStringList StatisticsTitles() {
    QStringList titles;
    for (const QWidget* window : StatisticsWindows()) titles << window->windowTitle();
    titles.sort();
    return titles;
  }

  // Clicks a "缩水" and lets the window finish what the click set going: the
  // counts follow the result once it is on the screen.
  void RunAndSettle(const QByteArray& button) {
    user_.Click(button);
    // One pass of event processing lets the counts follow the result into the tooltips.
    QCoreApplication::processEvents();
  }

  QString BoxText(int box) const { return user_.Text(BoxName(box)); }

  std::map<int, QString> AllBoxTexts() const {
    std::map<int, QString> texts;
    // All 47 boxes, result and count boxes included, so snapshots catch changes anywhere on the
    // form.
    for (int box = 1; box <= 47; ++box) texts[box] = BoxText(box);
    return texts;
  }

  // A condition in every condition box, and something in every result and count box.
  void FillEveryBox() {
    // SetControlText writes directly rather than pasting. Box 41 gets "09" and every other
    // condition box the digit 5.
    for (const int box : ConditionBoxes())
      SetControlText(user_.Control(BoxName(box)), box == 41 ? "09" : "5");
    // Result and count boxes get a word that no run produces, so a run or clear that leaves them
    // alone is visible.
    for (const int box : {33, 34, 46, 47}) SetControlText(user_.Control(BoxName(box)), "earlier");
  }

  std::unique_ptr<MainWindow> window_;
  // Rebuilt in init around each new window.
  FormUser user_;
};

NUMSHRINK_UNIT_TEST(MainWindowTest);
#include "main_window_test.moc"
