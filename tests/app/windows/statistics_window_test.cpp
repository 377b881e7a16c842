// 条件统计与容错 as the user meets it, beside a real main window: the table of
// the filled conditions, the tolerance ticks and bounds, the tolerant result
// and its count, the histogram the chart shows, 查号, following the boxes,
// the copies, and the tolerance settings that schemes save and load.
#include "app/windows/statistics_window.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <string>
#include <vector>

#include "app/toolkit/control_text.h"
#include "app/windows/failure_histogram.h"
#include "app/windows/main_window.h"
#include "app/windows/panel_follower.h"
#include "filters/panels.h"
#include "tests/support/qt/form_user.h"
#include "tests/support/qt/spoken_labels.h"
#include "tests/support/qt/unit_tests.h"

using shrink::ToleranceSettings;
using shrink::gui::ControlText;
using shrink::gui::FailureHistogram;
using shrink::gui::MainWindow;
using shrink::gui::SetControlText;
using shrink::gui::StatisticsWindow;
using shrink::test_support::BoxName;
using shrink::test_support::FindControl;
using shrink::test_support::FormUser;

// Condition boxes of the main window (编辑框N) and their texts, in order.
using Conditions = QList<QPair<int, QString>>;

namespace {

// Finds the main window's condition box by the name BoxName gives for its number.
QWidget* Box(const QWidget* form, int box) { return FindControl(form, BoxName(box)); }

void Fill(const QWidget* form, const Conditions& conditions) {
  // Sets the texts in the given order. The window lists rows in run order regardless, as the "run
  // order, not the order filled" row checks.
  for (const auto& [box, text] : conditions) SetControlText(Box(form, box), text.toStdString());
}

// The window's control a screen reader calls `name`.
template <class Control>
Control* Named(const QWidget* window, const QString& name) {
  // Returns the first child whose accessible name matches, or nullptr. Callers dereference the
  // result directly.
  for (Control* control : window->findChildren<Control*>()) {
    if (control->accessibleName() == name) return control;
  }
  return nullptr;
}

const FailureHistogram* Histogram(const QWidget* window) {
  return window->findChild<FailureHistogram*>();
}

QList<qulonglong> BarHeights(const QWidget* window) {
  QList<qulonglong> heights;
  // Widens each size_t count to qulonglong so the list compares directly against data columns of
  // QList<qulonglong>.
  for (const std::size_t count : Histogram(window)->Counts()) heights << count;
  return heights;
}

QList<int> MarkedBars(const QWidget* window) {
  QList<int> marked;
  // Bar f holds the numbers failing f of the counted conditions. A bar is marked when f lies
  // within the tolerance bounds; for example, bounds 1 to 2 mark bars {1, 2}.
  for (int f = 0; f < static_cast<int>(Histogram(window)->Counts().size()); ++f) {
    if (Histogram(window)->IsMarked(f)) marked << f;
  }
  return marked;
}

// Each row of the table as "条件|内容|单独排除|顺序排除|唯一排除".
QStringList Rows(const QWidget* window) {
  // Reads the first QTableView in the window, which holds one row per filled condition of the
  // panel.
  const QAbstractItemModel* model = window->findChild<QTableView*>()->model();
  QStringList rows;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    // Column 2 is the tick box that Tick toggles. It is skipped here, so columns 0, 1, 3, 4 and 5
    // map to the five fields named above.
    for (const int column : {0, 1, 3, 4, 5}) cells << model->index(row, column).data().toString();
    rows << cells.join(u'|');
  }
  return rows;
}

// Tolerance settings as a test writes and compares them.
struct Settings {
  // Keys in the order the window reports them. The defaulted == compares lists order-sensitively,
  // so run order is part of every check.
  QStringList ticked;
  int minimum = 0;
  int maximum = 0;
  bool operator==(const Settings&) const = default;
};

// QTest calls this to print both sides when a QCOMPARE on Settings fails. For example,
// {"定胆码","杀百位"}, 1, 2 prints "定胆码,杀百位 1 to 2".
char* toString(const Settings& settings) {
  return QTest::toString(settings.ticked.join(u',') +
                         QStringLiteral(" %1 to %2").arg(settings.minimum).arg(settings.maximum));
}

}  // namespace

// Lets Settings serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Settings)

class StatisticsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test function and data row gets a fresh main window. The clipboard is preset so a test
  // can see whether anything was written to it.
  void init() {
    main_ = std::make_unique<MainWindow>();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  }
  // The statistics window is reset first, so it never outlives the main window it was opened on.
  void cleanup() {
    window_.reset();
    main_.reset();
  }

  void statistics_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<Conditions>("conditions");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<qulonglong>>("histogram");
    QTest::addColumn<QString>("count");
    // With no condition filled, all 1000 three-digit numbers fail nothing: one bar of 1000, and
    // the count is the whole range.
    QTest::newRow("nothing filled") << 3 << Conditions{} << QStringList{} << QList<qulonglong>{1000}
                                    << QStringLiteral("计1000注");
    // 271 numbers hold a 1; 100 start with 0, 19 of them holding a 1.
    QTest::newRow("定胆码 1, 杀百位 0")
        << 3 << Conditions{{1, "1"}, {4, "0"}}
        << QStringList{"定胆码|1|729|729|648", "杀百位|0|100|19|19"}
        << QList<qulonglong>{252, 667, 81} << QStringLiteral("计252注");
    // 100 numbers start with 5 and 100 end in 5, 10 of them both.
    QTest::newRow("run order, not the order filled")
        << 3 << Conditions{{7, "5"}, {3, "5"}}
        << QStringList{"定百位|5|900|900|90", "定个位|5|900|90|90"}
        << QList<qulonglong>{10, 180, 810} << QStringLiteral("计10注");
    // The \r\n breaks are shown as ↵ in the content cell. The list keeps 3 numbers and excludes
    // the other 997. One condition gives only two bars.
    QTest::newRow("a list with its line breaks marked")
        << 3 << Conditions{{42, "123\r\n456\r\n789"}}
        << QStringList{"保留直选大底|123↵456↵789|997|997|997"} << QList<qulonglong>{3, 997}
        << QStringLiteral("计3注");
    // 19 numbers hold a 5; 10 end in 0, one of them (50) holding a 5.
    QTest::newRow("last two: 保留胆码 5, 删除个位 0")
        << 2 << Conditions{{19, "5"}, {24, "0"}}
        << QStringList{"保留胆码|5|81|81|72", "删除个位|0|10|1|1"} << QList<qulonglong>{18, 73, 9}
        << QStringLiteral("计18注");
    // A lone space still counts as a filled box. Its condition excludes all 100 two-digit numbers,
    // so the count drops to 0.
    QTest::newRow("a box of one space takes part")
        << 2 << Conditions{{19, " "}} << QStringList{"保留胆码| |100|100|100"}
        << QList<qulonglong>{0, 100} << QStringLiteral("计0注");
  }
  void statistics() {
    QFETCH(int, width);
    QFETCH(Conditions, conditions);
    QFETCH(QStringList, rows);
    QFETCH(QList<qulonglong>, histogram);
    QFETCH(QString, count);
    // The boxes are filled before Open, so the window reads them when built and no pause has to
    // pass.
    Fill(main_.get(), conditions);
    Open(width);

    // For 定胆码 1 and 杀百位 0: 729 numbers lack a 1, so 定胆码 alone excludes 729. 杀百位 alone excludes the
    // 100 starting with 0, but after 定胆码 only the 19 of them holding a 1 remain. Only 定胆码 excludes
    // 9·9·8 = 648, the numbers lacking a 1 that do not start with 0.
    QCOMPARE(Rows(window_.get()), rows);
    // Bars for the same row: 252 = 271 − 19 pass both; 81 = 9·9 start with 0 and lack a 1, so they
    // fail both; 667 = 1000 − 252 − 81 fail exactly one.
    QCOMPARE(BarHeights(window_.get()), histogram);
    QCOMPARE(MarkedBars(window_.get()), QList<int>{});
    QCOMPARE(Named<QLabel>(window_.get(), "容错结果的注数")->text(), count);
    // Nothing ticked: the window's result is the panel's own run.
    FormUser(main_.get()).Click(width == 3 ? "按钮3" : "按钮1");
    // 按钮3 runs the last-three panel and 按钮1 the last-two one; the test reads their result from box
    // 46 or 33. With no tick and bounds 0 to 0, the tolerant result must match it text for text.
    QCOMPARE(ControlText(Result()), ControlText(Box(main_.get(), width == 3 ? 46 : 33)));
  }

  void tolerance_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QList<qulonglong>>("histogram");
    QTest::addColumn<QList<int>>("marked");
    // Nothing ticked, or everything: the members by how many of the two they
    // fail. 杀百位 alone: the 271 members holding a 1, of which 19 start with 0.
    const QList<qulonglong> both{252, 667, 81};
    // With only 杀百位 ticked, the unticked 定胆码 must pass, so only the 271 numbers holding a 1 are
    // counted: 252 pass 杀百位 and 19 fail it.
    const QList<qulonglong> hundreds{252, 19};
    QTest::newRow("nothing ticked")
        << QStringList{} << 0 << 0 << "计252注"
        << "100 101 102 103 104 105 106 107 108 109 110 " << both << QList<int>{};
    QTest::newRow("杀百位 ticked, none may fail")
        << QStringList{"杀百位"} << 0 << 0 << "计252注"
        << "100 101 102 103 " << hundreds << QList<int>{0};
    // Bounds 0 to 1 take both bars of `hundreds`: 252 + 19 = 271.
    QTest::newRow("杀百位 ticked, up to one may fail")
        << QStringList{"杀百位"} << 0 << 1 << "计271注"
        << "001 010 011 012 013 014 015 016 " << hundreds << QList<int>{0, 1};
    QTest::newRow("杀百位 must fail")
        << QStringList{"杀百位"} << 1 << 1 << "计19注"
        << "001 010 011 012 013 014 015 016 017 018 019 021 031 041 051 061 071 081 091" << hundreds
        << QList<int>{1};
    QTest::newRow("both ticked, both fail")
        << QStringList{"定胆码", "杀百位"} << 2 << 2 << "计81注"
        << "000 002 003 004 005 006 007 008 009 020 " << both << QList<int>{2};
    // Bounds 1 to 2 take bars 1 and 2: 667 + 81 = 748.
    QTest::newRow("both ticked, one or two fail")
        << QStringList{"定胆码", "杀百位"} << 1 << 2 << "计748注"
        << "000 001 002 003 " << both << QList<int>{1, 2};
    // Bounds 0 to 2 cover every bar: 252 + 667 + 81 = 1000.
    QTest::newRow("both ticked, any may fail")
        << QStringList{"定胆码", "杀百位"} << 0 << 2 << "计1000注"
        << "000 001 002 003 " << both << QList<int>{0, 1, 2};
  }
  void tolerance() {
    QFETCH(QStringList, ticked);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, count);
    QFETCH(QString, opening);
    QFETCH(QList<qulonglong>, histogram);
    QFETCH(QList<int>, marked);
    Fill(main_.get(), {{1, "1"}, {4, "0"}});
    Open(3);
    // Row 0 is 定胆码 (box 1) and row 1 is 杀百位 (box 4), in the run order the table lists them.
    for (const QString& key : ticked) Tick(key == "定胆码" ? 0 : 1);
    // The maximum is set first. The minimum is still 0 then, so it is never dragged along. Each
    // row has minimum ≤ maximum, so setting the minimum next moves nothing either.
    Maximum()->setValue(maximum);
    Minimum()->setValue(minimum);

    QCOMPARE(Named<QLabel>(window_.get(), "容错结果的注数")->text(), count);
    // Only the opening is compared because results run long. The failure message prints the actual
    // text.
    QVERIFY2(ControlText(Result()).starts_with(opening.toStdString()),
             ControlText(Result()).c_str());
    // Numbers are separated by single spaces, with none after the last.
    QVERIFY(!ControlText(Result()).ends_with(' '));
    QCOMPARE(BarHeights(window_.get()), histogram);
    QCOMPARE(MarkedBars(window_.get()), marked);
    // The caption changes once anything is ticked, since the bars then count failures among the
    // ticked conditions only.
    const QString caption = ticked.isEmpty() ? QStringLiteral("错几个条件")
                                             : QStringLiteral("勾选的条件错几个（其余条件全对）");
    QCOMPARE(Histogram(window_.get())->Caption(), caption);
    QStringList bars;
    for (qsizetype f = 0; f < histogram.size(); ++f) {
      bars << QStringLiteral("错%1个：%2注").arg(f).arg(histogram[f]);
    }
    // Caption, "：", then one entry per bar joined by "；". For nothing ticked:
    // "错几个条件：错0个：252注；错1个：667注；错2个：81注".
    QCOMPARE(Histogram(window_.get())->accessibleDescription(),
             caption + QStringLiteral("：") + bars.join(QStringLiteral("；")));
  }

  // With 定胆码 and the bold group ticked, 0 to 1 allowed, the highlighted
  // bars are the numbers the result holds, whatever 杀百位 does to the others.
  void markedBarsAddUpToTheCount() {
    Fill(main_.get(), {{1, "1"}, {4, "0"}, {35, "1=2"}});
    Open(3);
    Tick(0);
    Tick(2);
    Maximum()->setValue(1);

    // The bars sum to 900, not 1000: the 100 numbers starting with 0, which fail the unticked 杀百位,
    // fall outside every bar.
    QCOMPARE(BarHeights(window_.get()), (QList<qulonglong>{26, 226, 648}));
    // The marked bars 0 and 1 add up to 26 + 226 = 252, the count shown below.
    QCOMPARE(MarkedBars(window_.get()), (QList<int>{0, 1}));
    QCOMPARE(Named<QLabel>(window_.get(), "容错结果的注数")->text(), QStringLiteral("计252注"));
  }

  void boundsFollowTheTicks() {
    Fill(main_.get(), {{1, "1"}, {4, "0"}, {9, "3"}});
    Open(3);
    // With nothing ticked, both spin boxes are capped at 0.
    QCOMPARE(Minimum()->maximum(), 0);
    QCOMPARE(Maximum()->maximum(), 0);
    Tick(0);
    Tick(2);
    // Each cap equals the number of ticked rows. Ticking rows 0 and 2 raises both caps to 2.
    QCOMPARE(Maximum()->maximum(), 2);
    QCOMPARE(Minimum()->maximum(), 2);
    // Box 9 fills row 2 under the key 定合尾. The keys come back in row order.
    QCOMPARE(Tolerance(), (Settings{{"定胆码", "定合尾"}, 0, 0}));

    Minimum()->setValue(2);  // above max: max follows
    QCOMPARE(Tolerance(), (Settings{{"定胆码", "定合尾"}, 2, 2}));
    Maximum()->setValue(1);  // below min: min follows
    QCOMPARE(Tolerance(), (Settings{{"定胆码", "定合尾"}, 1, 1}));
    Maximum()->setValue(2);
    // Unticking lowers the cap to 1, which pulls the bounds 1 to 2 back to 1 to 1.
    Tick(0);  // untick: both bounds within one
    QCOMPARE(Tolerance(), (Settings{{"定合尾"}, 1, 1}));
    QCOMPARE(Maximum()->maximum(), 1);
    Tick(2);
    // Unticking the last row resets both bounds to 0.
    QCOMPARE(Tolerance(), (Settings{{}, 0, 0}));
    QCOMPARE(Maximum()->maximum(), 0);
  }

  void theKeyboardTicksAndMovesDown() {
    Fill(main_.get(), {{1, "1"}, {4, "0"}});
    Open(3);
    auto* table = window_->findChild<QTableView*>();
    // Space with no prior navigation ticks row 0's box, so the table's current cell starts there.
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(Tolerance(), (Settings{{"定胆码"}, 0, 0}));
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(Tolerance(), (Settings{{"定胆码", "杀百位"}, 0, 0}));
    // Two ticked rows raise the cap on the maximum to 2.
    QCOMPARE(Maximum()->maximum(), 2);
  }

  void followsTheBoxesAfterAPause() {
    Open(3);
    // The window is shown so that it follows typing in the boxes.
    window_->show();
    QTest::keyClicks(Box(main_.get(), 1), "1");
    QTest::keyClicks(Box(main_.get(), 4), "0");
    // QTRY_COMPARE polls until the rows match or it times out, which covers the pause before the
    // window reads the boxes.
    QTRY_COMPARE(Rows(window_.get()), (QStringList{"定胆码|1|729|729|648", "杀百位|0|100|19|19"}));
    QCOMPARE(Named<QLabel>(window_.get(), "容错结果的注数")->text(), QStringLiteral("计252注"));
    QCOMPARE(BarHeights(window_.get()), (QList<qulonglong>{252, 667, 81}));

    // The other panel's boxes are not this window's.
    QTest::keyClicks(Box(main_.get(), 19), "5");
    // No read waits for the pause: the rows stay as they are.
    QVERIFY(window_->findChild<shrink::gui::PanelFollower*>()->Idle());
    QCOMPARE(Rows(window_.get()).size(), 2);
  }

  void aHiddenWindowCatchesUpWhenShown() {
    Open(3);
    window_->show();
    window_->hide();
    Fill(main_.get(), {{1, "1"}});
    window_->show();
    // Compared without QTRY: showing the window reads the boxes at once. With one condition, its
    // alone, in-order and only-it counts are all 729.
    QCOMPARE(Rows(window_.get()), QStringList{"定胆码|1|729|729|729"});
  }

  void anEmptiedBoxLosesItsTick_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("digit box") << 4 << "0";
    QTest::newRow("list box") << 42 << "012\r\n345";
  }
  void anEmptiedBoxLosesItsTick() {
    QFETCH(int, box);
    QFETCH(QString, text);
    Fill(main_.get(), {{1, "1"}, {box, text}});
    Open(3);
    window_->show();
    Tick(0);
    Tick(1);
    Maximum()->setValue(2);
    QWidget* emptied = Box(main_.get(), box);
    auto* lines = qobject_cast<QPlainTextEdit*>(emptied);
    // A QPlainTextEdit takes mouse events on its viewport, so the double-click goes there. The
    // checks that follow show that the box is left empty.
    QTest::mouseDClick(lines != nullptr ? lines->viewport() : emptied, Qt::LeftButton);
    // At once, before the pause: a scheme saved now holds no tick of an empty box.
    QCOMPARE(Tolerance(), (Settings{{"定胆码"}, 0, 1}));
    // One tick is left, so the cap drops to 1 and the maximum of 2 is clamped to 1.
    QCOMPARE(Maximum()->maximum(), 1);
    // Its row stays until the pause ends; it cannot be ticked again meanwhile.
    Tick(1);
    QCOMPARE(Tolerance(), (Settings{{"定胆码"}, 0, 1}));
    QTRY_COMPARE(Rows(window_.get()).size(), 1);

    SetControlText(emptied, text.toStdString());
    // Refilling brings the row back after the pause, but the tick lost while the box was empty is
    // not restored.
    QTRY_COMPARE(Rows(window_.get()).size(), 2);
    QCOMPARE(Tolerance(), (Settings{{"定胆码"}, 0, 1}));
  }

  // Emptied and filled again before the window follows: the emptying took
  // the tick, and the row takes one again, from Space or from a scheme.
  void aBoxFilledAgainWithinThePauseTakesATick() {
    Fill(main_.get(), {{1, "1"}, {4, "0"}});
    Open(3);
    window_->show();
    Tick(1);
    QWidget* box = Box(main_.get(), 4);
    SetControlText(box, "");
    SetControlText(box, "0");
    // The table rows never changed, yet the brief emptying still took the tick away.
    QCOMPARE(Tolerance(), (Settings{{}, 0, 0}));
    Tick(1);
    QCOMPARE(Tolerance(), (Settings{{"杀百位"}, 0, 0}));
    SetControlText(box, "");
    SetControlText(box, "0");
    // SetTolerance ticks the refilled row again, just as Space did above.
    window_->SetTolerance({{"定胆码", "杀百位"}, 0, 1});
    QCOMPARE(Tolerance(), (Settings{{"定胆码", "杀百位"}, 0, 1}));
  }

  void setAndReadTolerance_data() {
    QTest::addColumn<Settings>("given");
    QTest::addColumn<Settings>("taken");
    QTest::addColumn<QString>("count");
    QTest::newRow("as given") << Settings{{"定胆码", "杀百位"}, 1, 2}
                              << Settings{{"定胆码", "杀百位"}, 1, 2} << "计748注";
    // The keys are given out of order and come back in row order. Bounds 0 to 1 count 252 + 667 =
    // 919.
    QTest::newRow("keys back in run order") << Settings{{"杀百位", "定胆码"}, 0, 1}
                                            << Settings{{"定胆码", "杀百位"}, 0, 1} << "计919注";
    // Of these four keys, only 杀百位 belongs to a filled box of this panel. With bounds 1 to 1 the
    // count is the 19 of "杀百位 must fail".
    QTest::newRow("an empty box and another panel's key are ignored")
        << Settings{{"通杀码", "杀百位", "保留胆码", "胆组⑦"}, 1, 1} << Settings{{"杀百位"}, 1, 1}
        << "计19注";
    QTest::newRow("max clamped to the number ticked")
        << Settings{{"杀百位"}, 0, 5} << Settings{{"杀百位"}, 0, 1} << "计271注";
    // A minimum of 3 is clamped to the maximum of 1. Bounds 1 to 1 take bar 1 of `both`: 667.
    QTest::newRow("min clamped to max") << Settings{{"定胆码", "杀百位"}, 3, 1}
                                        << Settings{{"定胆码", "杀百位"}, 1, 1} << "计667注";
    // With nothing ticked, the bounds fall to 0 to 0 and the count is the 252 passing both.
    QTest::newRow("nothing ticked") << Settings{{}, 1, 1} << Settings{{}, 0, 0} << "计252注";
  }
  void setAndReadTolerance() {
    QFETCH(Settings, given);
    QFETCH(Settings, taken);
    QFETCH(QString, count);
    Fill(main_.get(), {{1, "1"}, {4, "0"}});
    Open(3);
    // A tick is set before SetTolerance so the row can show that SetTolerance replaces it rather
    // than adding to it.
    Tick(0);  // replaced, not added to
    window_->SetTolerance({ToStd(given.ticked), given.minimum, given.maximum});
    QCOMPARE(Tolerance(), taken);
    QCOMPARE(Named<QLabel>(window_.get(), "容错结果的注数")->text(), count);
  }

  void setToleranceSeesABoxFilledJustNow() {
    Open(3);
    window_->show();
    Fill(main_.get(), {{2, "2"}, {4, "0"}});  // a scheme loaded: no pause yet
    // The boxes were filled with no pause since. SetTolerance must still accept 通杀码 from box 2,
    // and the table already shows both rows.
    window_->SetTolerance({{"通杀码", "杀百位"}, 0, 1});
    QCOMPARE(Tolerance(), (Settings{{"通杀码", "杀百位"}, 0, 1}));
    QCOMPARE(Rows(window_.get()).size(), 2);
  }

  void check_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::newRow("passes all") << 3 << "123"
                                << "123：全部通过";
    // 023 lacks a 1 and starts with 0, so it fails both. The names follow run order.
    QTest::newRow("fails both, in run order") << 3 << "023"
                                              << "023：错2个 — 定胆码、杀百位";
    QTest::newRow("fails one") << 3 << "456"
                               << "456：错1个 — 定胆码";
    // The surrounding spaces are dropped. 012 holds a 1 but starts with 0, so it fails 杀百位 only.
    QTest::newRow("spaces around") << 3 << " 012 "
                                   << "012：错1个 — 杀百位";
    // Full-width digits are accepted and echoed as ASCII digits. The digits of other scripts in
    // the row below are refused.
    QTest::newRow("full-width digits") << 3 << "０２３"
                                       << "023：错2个 — 定胆码、杀百位";
    QTest::newRow("too short") << 3 << "12"
                               << "请输入3位数字，如 123";
    QTest::newRow("too long") << 3 << "1234"
                              << "请输入3位数字，如 123";
    QTest::newRow("not digits") << 3 << "1a3"
                                << "请输入3位数字，如 123";
    QTest::newRow("digits of another script") << 3 << "١٢٣"
                                              << "请输入3位数字，如 123";
    // Empty input gives an empty answer, not the prompt.
    QTest::newRow("nothing typed") << 3 << ""
                                   << "";
    QTest::newRow("last two, passes") << 2 << "55"
                                      << "55：全部通过";
    // 50 holds a 5, passing 保留胆码, but ends in 0, so it fails 删除个位.
    QTest::newRow("last two, fails") << 2 << "50"
                                     << "50：错1个 — 删除个位";
    QTest::newRow("last two, three digits") << 2 << "123"
                                            << "请输入2位数字，如 12";
  }
  void check() {
    QFETCH(int, width);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    Fill(main_.get(),
         width == 3 ? Conditions{{1, "1"}, {4, "0"}} : Conditions{{19, "5"}, {24, "0"}});
    Open(width);
    // Typed or pasted: full-width digits come from an input method.
    Named<QLineEdit>(window_.get(), "查号")->insert(typed);
    QCOMPARE(Named<QLabel>(window_.get(), "查号结果")->text(), answer);
  }

  void checkFollowsTheBoxes() {
    Fill(main_.get(), {{1, "1"}});
    Open(3);
    window_->show();
    QTest::keyClicks(Named<QLineEdit>(window_.get(), "查号"), "456");
    QCOMPARE(Named<QLabel>(window_.get(), "查号结果")->text(),
             QStringLiteral("456：错1个 — 定胆码"));
    SetControlText(Box(main_.get(), 1), "");
    // Emptying box 1 removes the 定胆码 row. After the pause the same 456 passes everything.
    QTRY_COMPARE(Named<QLabel>(window_.get(), "查号结果")->text(), QStringLiteral("456：全部通过"));
  }

  void copiesTheResult_data() {
    QTest::addColumn<bool>("button");
    QTest::newRow("double-click") << false;
    QTest::newRow("复制") << true;
  }
  void copiesTheResult() {
    QFETCH(bool, button);
    Fill(main_.get(), {{1, "1"}, {4, "0"}});
    Open(3);
    // Bounds 1 to 1 on 杀百位 alone give the 19 numbers of the "杀百位 must fail" row.
    window_->SetTolerance({{"杀百位"}, 1, 1});
    if (button) {
      Named<QPushButton>(window_.get(), "复制容错结果")->click();
    } else {
      QTest::mouseDClick(Result()->viewport(), Qt::LeftButton);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral(
                 "001 010 011 012 013 014 015 016 017 018 019 021 031 041 051 061 071 081 091"));
    // 19 numbers of 3 digits plus 18 separating spaces make 75 characters. The result text holds
    // only the numbers.
    QCOMPARE(ControlText(Result()).size(), std::size_t{75});
  }

  void content_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "5678"
                           << "5678";
    QTest::newRow("line breaks of a list") << "001\r\n002\r\n\r\n003"
                                           << "001↵002↵↵003";
    // Up to 60 characters are shown whole. At 61 the cell shows the first 60 followed by an
    // ellipsis.
    QTest::newRow("sixty characters whole") << QString(60, u'1') << QString(60, u'1');
    QTest::newRow("sixty-one shortened") << QString(61, u'1') << QString(60, u'1') + u'…';
    // Markup in a box is shown as literal text, not rendered.
    QTest::newRow("markup stays text") << "<b>1</b>"
                                       << "<b>1</b>";
  }
  void content() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Fill(main_.get(), {{42, text}});
    Open(3);
    const QModelIndex cell = window_->findChild<QTableView*>()->model()->index(0, 1);
    QCOMPARE(cell.data().toString(), shown);
    QTextDocument tooltip;
    tooltip.setHtml(cell.data(Qt::ToolTipRole).toString());
    // The tooltip is HTML. Its plain text must give the box's full text with \r\n as \n, so
    // "<b>1</b>" must come back with its tags intact.
    QCOMPARE(tooltip.toPlainText(), QString(text).replace("\r\n", "\n"));
  }

  void aHugeBaseIsCutInItsTooltip() {
    QStringList numbers;
    // The numbers cycle 000 to 999, about 500,000 characters in all. The tooltip keeps the first
    // 2000 characters, then adds a note saying so.
    for (int n = 0; n < 100'000; ++n)
      numbers << QStringLiteral("%1").arg(n % 1000, 3, 10, QChar(u'0'));
    Fill(main_.get(), {{42, numbers.join("\r\n")}});
    Open(3);
    QTextDocument tooltip;
    tooltip.setHtml(
        window_->findChild<QTableView*>()->model()->index(0, 1).data(Qt::ToolTipRole).toString());
    QVERIFY(tooltip.toPlainText().startsWith("000\n001\n002\n"));
    QVERIFY(tooltip.toPlainText().endsWith("…\n（只显示开头 2000 个字符）"));
    QVERIFY(tooltip.toPlainText().size() < 2100);
  }

  // The count and the 查号 answer carry names of their own; a screen reader
  // hears the figures all the same, as it hears every other label.
  void labelsShowingAFigureAreHeard() {
    Fill(main_.get(), {{1, "1"}, {4, "0"}});
    Open(3);
    QTest::keyClicks(Named<QLineEdit>(window_.get(), "查号"), "123");

    for (const char* name : {"容错结果的注数", "查号结果"}) {
      QLabel* label = Named<QLabel>(window_.get(), name);
      QVERIFY(!label->text().isEmpty());
      // The accessible Name is the label's own name, and the Description carries the figure it
      // shows.
      QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
      QCOMPARE(heard->text(QAccessible::Name), QString::fromUtf8(name));
      QCOMPARE(heard->text(QAccessible::Description), label->text());
    }
    QCOMPARE(Named<QLabel>(window_.get(), "容错结果的注数")->accessibleDescription(),
             QStringLiteral("计252注"));
    QCOMPARE(shrink::test_support::UnheardLabels(window_.get()), QStringList());
  }

  // Both statistics windows open, the main window deleted without being
  // closed first: they go with it, and nothing is left that reports to it.
  void theWindowsGoWithTheMainWindow() {
    auto main = std::make_unique<MainWindow>();
    main->show();
    // Each Ctrl+T waits for the main window to be active again, so the shortcut reaches the
    // focused box rather than a statistics window just opened.
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QList<QPointer<StatisticsWindow>> opened;
    // Box 1 belongs to the last-three panel and box 19 to the last-two one. The titles checked
    // below confirm the order in which they opened.
    for (const int box : {1, 19}) {
      main->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(main.get()));
      Box(main.get(), box)->setFocus();
      QTest::keyClick(Box(main.get(), box), Qt::Key_T, Qt::ControlModifier);
      // Newly opened windows are found among the top-level widgets. QPointer goes null when its
      // window is deleted.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* statistics = qobject_cast<StatisticsWindow*>(window);
        if (statistics != nullptr && !opened.contains(statistics)) opened << statistics;
      }
    }
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0]->windowTitle(), QStringLiteral("后三条件统计与容错"));
    QCOMPARE(opened[1]->windowTitle(), QStringLiteral("后二条件统计与容错"));

    // The main window is deleted without being closed first. Both pointers must be null
    // afterwards.
    main.reset();

    QVERIFY(opened[0].isNull());
    QVERIFY(opened[1].isNull());
  }

  void windowItself_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("title");
    QTest::newRow("last three") << 3 << "后三条件统计与容错";
    QTest::newRow("last two") << 2 << "后二条件统计与容错";
  }
  void windowItself() {
    QFETCH(int, width);
    QFETCH(QString, title);
    Open(width);
    QCOMPARE(window_->windowTitle(), title);
    QVERIFY(window_->isWindow());
    // It is a top-level window with no parent widget, and it stays resizable because its minimum
    // and maximum sizes differ.
    QVERIFY(window_->parentWidget() == nullptr);
    QVERIFY(window_->minimumSize() != window_->maximumSize());

    // The keyboard walks it top to bottom, every stop named for a screen reader.
    QStringList stops;
    QWidget* at = window_->findChild<QTableView*>();
    // Walks the focus chain once around, starting and ending at the table, and records each Tab
    // stop's accessible name.
    do {
      // A spin box's line edit passes its focus on to the spin box.
      const bool proxy = at->focusProxy() != nullptr;
      // Only widgets that take Tab, are visible within the window and do not pass focus on are
      // counted as stops.
      if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(window_.get()) && !proxy) {
        stops << at->accessibleName();
      }
      at = at->nextInFocusChain();
    } while (at != window_->findChild<QTableView*>());
    QCOMPARE(stops, (QStringList{"条件统计", "允许错的最少个数", "允许错的最多个数", "容错结果",
                                 "复制容错结果", "查号"}));
    for (const QWidget* control : window_->findChildren<QWidget*>()) {
      if ((control->focusPolicy() & Qt::TabFocus) && control->focusProxy() == nullptr) {
        // The control's class name is printed when a Tab-focusable control has no accessible name.
        QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
      }
    }
    QCOMPARE(Histogram(window_.get())->accessibleName(), QStringLiteral("错误数分布"));
  }

 private:
  // ToleranceSettings takes its ticked keys as std::string, so QString keys are converted one by
  // one, keeping their order.
  static std::vector<std::string> ToStd(const QStringList& keys) {
    std::vector<std::string> converted;
    for (const QString& key : keys) converted.push_back(key.toStdString());
    return converted;
  }

  // Width 3 opens the last-three panel and any other width the last-two one, over the current main
  // window. A new window replaces the previous one, which is then deleted.
  void Open(int width) {
    window_ = std::make_unique<StatisticsWindow>(
        width == 3 ? shrink::kLastThreePanel : shrink::kLastTwoPanel, main_.get());
  }

  // Ticks or unticks the 容错 box of `row` with the keyboard, as the user can.
  void Tick(int row) {
    auto* table = window_->findChild<QTableView*>();
    // Column 2 holds the tick box. The cell is made current so that Space toggles that row, as a
    // keyboard user would.
    table->setCurrentIndex(table->model()->index(row, 2));
    QTest::keyClick(table, Qt::Key_Space);
  }

  // Converts the window's ToleranceSettings, with its std::string keys and min and max, into
  // Settings for comparison and printing.
  Settings Tolerance() const {
    const ToleranceSettings settings = window_->Tolerance();
    Settings taken{{}, settings.min, settings.max};
    for (const std::string& key : settings.ticked) taken.ticked << QString::fromStdString(key);
    return taken;
  }

  QSpinBox* Minimum() const { return Named<QSpinBox>(window_.get(), "允许错的最少个数"); }
  QSpinBox* Maximum() const { return Named<QSpinBox>(window_.get(), "允许错的最多个数"); }
  QPlainTextEdit* Result() const { return Named<QPlainTextEdit>(window_.get(), "容错结果"); }

  std::unique_ptr<MainWindow> main_;
  // Declared after main_, so on destruction it goes first, as in cleanup.
  std::unique_ptr<StatisticsWindow> window_;
};

NUMSHRINK_UNIT_TEST(StatisticsWindowTest);
#include "statistics_window_test.moc"
