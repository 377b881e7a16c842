// 历史验证: the window shows the engine's backtest of the panel's conditions
// on the draws held (figures, chart, table, 遗漏) and follows the boxes, the
// draws, pasted text and its settings, testing on a worker so that typing
// stays responsive; 更多条件's 历史条件 group is usable only with draws.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThreadPool>
#include <QToolTip>
#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/backtest.h"
#include "analysis/backtest_figures.h"
#include "app/toolkit/control_text.h"
#include "app/windows/backtest_chart.h"
#include "app/windows/draw_store.h"
#include "app/windows/history_window.h"
#include "app/windows/main_window.h"
#include "app/windows/panel_follower.h"
#include "app/windows/recent_draws.h"
#include "app/windows/statistics_window.h"
#include "app/windows/tested_draws_model.h"
#include "app/windows/value_set_store.h"
#include "filters/panels.h"
#include "history/draw_summary.h"
#include "history/omissions.h"
#include "tests/support/qt/main_window_boxes.h"
#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/shown_tip.h"
#include "tests/support/qt/unit_tests.h"
#include "tests/support/qt/written_file.h"

using shrink::gui::BacktestChart;
using shrink::gui::HistoryWindow;
using shrink::gui::MainWindow;
using shrink::gui::SetControlText;
using shrink::test_support::DropFile;
using shrink::test_support::MainWindowBox;
using shrink::test_support::ScratchSettings;
using shrink::test_support::ShownText;
using shrink::test_support::Write;

namespace {

const QString kExampleDraws = QStringLiteral(NUMSHRINK_EXAMPLES "/fc3d_2011078-2016288.txt");

// 定胆码 0 (box 1) and 重号 1 (box 121): a plain condition and a history one.
constexpr int kDigitsBox = 1;
constexpr int kRepeatsBox = 121;

// Long enough for a backtest of thousands of draws in the sanitized build.
constexpr int kWait = 120'000;

// `draws` draws of three digits, 期号 from 1000001 up, from a fixed generator.
QByteArray ManyDraws(int draws) {
  QByteArray text;
  unsigned state = 7;
  for (int draw = 0; draw < draws; ++draw) {
    state = state * 1103515245U + 12345U;
    text += QByteArray::number(1000001 + draw) + ' ' +
            QByteArray::number((state >> 8) % 1000).rightJustified(3, '0') + '\n';
  }
  return text;
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ScratchSettings::Clear();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    window_->close();
    window_.reset();
  }

  // Figures, chart and table are the engine's, for the plain and the
  // history conditions together, and follow a box as the user types.
  void showsTheEnginesBacktest() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    SetControlText(MainWindowBox(window_.get(), kDigitsBox), "0");
    window_->ValueSets()->SetText(kRepeatsBox, "1");
    HistoryWindow* history = window_->OpenHistory(0);
    QCOMPARE(history->windowTitle(), QStringLiteral("后三历史验证"));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    CheckShows(history, {{"定胆码", "0"}, {"重号", "1"}}, 100, 1040);

    SetControlText(MainWindowBox(window_.get(), kDigitsBox), "09");
    QVERIFY(QTest::qWaitFor([&] { return Matches(history, {{"定胆码", "09"}, {"重号", "1"}}); }));
    CheckShows(history, {{"定胆码", "09"}, {"重号", "1"}}, 100, 1040);

    Spin(history, "验证期数")->setValue(30);
    Prize(history)->setValue(500);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    CheckShows(history, {{"定胆码", "09"}, {"重号", "1"}}, 30, 500);
  }

  // 奖金 takes 元 and 角 and 分, as the command line and the page do.
  void prizeTakesDecimals() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(0);
    QDoubleSpinBox* prize = Prize(history);
    prize->setFocus();
    prize->selectAll();
    QTest::keyClicks(prize, QStringLiteral("12.5"));
    QTest::keyClick(prize, Qt::Key_Enter);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->Report().has_value());
    QCOMPARE(history->Report()->winnings, Engine({}, 100, 12.5).winnings);
    QCOMPARE(history->Report()->prize, Engine({}, 100, 12.5).prize);
  }

  // The last-two window has its own title, prize and places.
  void lastTwoPanel() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(1);
    QCOMPARE(history->windowTitle(), QStringLiteral("后二历史验证"));
    QCOMPARE(Prize(history)->value(), 100.0);
  }

  // The 遗漏 table lists the panel's places, each digit's omission the engine's.
  void omissionsListThePanelsPlaces_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("后三") << 0 << QStringList{"百位", "十位", "个位"};
    QTest::newRow("后二") << 1 << QStringList{"十位", "个位"};
  }
  void omissionsListThePanelsPlaces() {
    QFETCH(int, panel);
    QFETCH(QStringList, places);
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(static_cast<std::size_t>(panel));
    auto* omissions = history->findChild<QTableWidget*>();
    QCOMPARE(omissions->rowCount(), places.size());
    const std::vector<shrink::PlaceOmissions> engine =
        shrink::Omissions(window_->Draws()->File()->draws);
    const std::size_t first = engine.size() - static_cast<std::size_t>(places.size());
    for (int row = 0; row < places.size(); ++row) {
      QCOMPARE(omissions->verticalHeaderItem(row)->text(), places[row]);
      for (int digit = 0; digit < 10; ++digit) {
        QCOMPARE(
            omissions->item(row, digit)->text().toULongLong(),
            static_cast<unsigned long long>(
                engine[first + static_cast<std::size_t>(row)][static_cast<std::size_t>(digit)]));
      }
    }
  }

  // Each column stands for the engine's row: its colour 中 or 错, its
  // height the 注数, its tooltip the draw; a click selects the row. 重号
  // keeps a number of numbers that depends on the draw before, so the
  // heights differ from column to column.
  void chartColumnsAreTheEnginesRows() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    SetControlText(MainWindowBox(window_.get(), kDigitsBox), "01");
    window_->ValueSets()->SetText(kRepeatsBox, "1");
    HistoryWindow* history = window_->OpenHistory(0);
    history->resize(900, 700);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    const shrink::BacktestReport& report = *history->Report();
    auto* chart = history->findChild<BacktestChart*>();
    QCOMPARE(chart->Columns(), static_cast<int>(report.draws.size()));
    std::size_t highest = 0;
    std::size_t lowest = report.draws.front().count;
    for (const shrink::TestedDraw& draw : report.draws) {
      highest = std::max(highest, draw.count);
      lowest = std::min(lowest, draw.count);
    }
    QVERIFY(lowest < highest);
    // The tallest column's height stands for the highest 注数.
    double full = 0;
    for (int column = 0; column < chart->Columns(); ++column)
      full = std::max(full, chart->ColumnRect(column).height());
    QVERIFY(full > 0);
    for (int column = 0; column < chart->Columns(); ++column) {
      const shrink::TestedDraw& draw = report.draws[static_cast<std::size_t>(column)];
      QCOMPARE(chart->ColumnColour(column),
               draw.hit ? BacktestChart::kHitColour : BacktestChart::kMissColour);
      QVERIFY2(
          std::abs(chart->ColumnRect(column).height() -
                   full * static_cast<double>(draw.count) / static_cast<double>(highest)) < 0.01,
          qPrintable(QString::number(column)));
      QCOMPARE(chart->ColumnTip(column),
               QStringLiteral("%1 期 · 开奖号 %2 · %3 注 · %4")
                   .arg(QString::fromStdString(draw.issue), QString::fromStdString(draw.number))
                   .arg(draw.count)
                   .arg(draw.hit ? QStringLiteral("中") : QStringLiteral("错")));
      if (column > 0)
        QVERIFY(chart->ColumnRect(column).left() > chart->ColumnRect(column - 1).left());
    }
    const int clicked = 37;
    QTest::mouseClick(chart, Qt::LeftButton, {},
                      chart->ColumnRect(clicked).center().toPoint() - QPoint(0, 0));
    auto* table = history->findChild<QTableView*>();
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().front().row(), clicked);
  }

  // The table copies as tab-separated text: all of it from 复制, the
  // selected rows with Ctrl+C.
  void tableCopiesAsTabSeparatedText() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(0);
    Spin(history, "验证期数")->setValue(3);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    const shrink::BacktestReport& report = *history->Report();
    QString expected = QStringLiteral("期号\t开奖号\t注数\t中/错\n");
    for (const shrink::TestedDraw& draw : report.draws) {
      expected += QStringLiteral("%1\t%2\t%3\t%4\n")
                      .arg(QString::fromStdString(draw.issue), QString::fromStdString(draw.number))
                      .arg(draw.count)
                      .arg(draw.hit ? QStringLiteral("中") : QStringLiteral("错"));
    }
    Button(history, "复制验证明细")->click();
    QCOMPARE(QApplication::clipboard()->text(), expected);
    auto* table = history->findChild<QTableView*>();
    table->setFocus();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             expected.section(u'\n', 0, 0) + u'\n' + expected.section(u'\n', 2, 2) + u'\n');
  }

  // Draws pasted as text are tested once loaded; a text that holds none is
  // refused with the engine's message and the draws stay.
  void pastedDraws() {
    HistoryWindow* history = window_->OpenHistory(0);
    Paste(history, QStringLiteral("1001 123\n1002 456\n1003 789\n1004 012\n"));
    Button(history, "载入粘贴的数据")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->Report().has_value());
    QCOMPARE(history->Report()->draws.size(), std::size_t{3});
    QCOMPARE(Spin(history, "验证期数")->maximum(), 3);
    Paste(history, QStringLiteral("nothing to read"));
    Button(history, "载入粘贴的数据")->click();
    QVERIFY(Label(history, "粘贴的开奖数据")->text().contains(QStringLiteral("粘贴的开奖数据")));
    QCOMPARE(window_->Draws()->File()->draws.size(), std::size_t{4});
  }

  // Typing in the paste box reads nothing: the draws, and the file
  // remembered for the next start, stay until a button loads the text.
  void typingInThePasteBoxLoadsNothing() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    const std::size_t held = window_->Draws()->File()->draws.size();
    HistoryWindow* history = window_->OpenHistory(0);
    auto* pasted = history->findChild<QPlainTextEdit*>();
    pasted->setFocus();
    QTest::keyClicks(pasted, QStringLiteral("2025190 1 2 3"));
    QCOMPARE(window_->Draws()->File()->draws.size(), held);
    QCOMPARE(window_->Draws()->Source(), kExampleDraws);
    QCOMPARE(shrink::gui::LastLoadedDraws().file, kExampleDraws);
  }

  // Pasted draws join those held, merged by 期号: a draw held already counts
  // once, a 期号 held with another number is refused and changes nothing.
  void pastedDrawsAreAddedByIssue_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("answer");
    QTest::newRow("today's draw") << "2025190 1 2 3" << 1 << "新增 1 期，已有 0 期";
    QTest::newRow("a held draw and a new one")
        << "2016288 010\n2025190 123" << 1 << "新增 1 期，已有 1 期";
    QTest::newRow("a held 期号 with another number") << "2016288 999" << 0 << "2016288";
  }
  void pastedDrawsAreAddedByIssue() {
    QFETCH(QString, pasted);
    QFETCH(int, added);
    QFETCH(QString, answer);
    QVERIFY(window_->LoadDraws(kExampleDraws));
    const std::size_t held = window_->Draws()->File()->draws.size();
    HistoryWindow* history = window_->OpenHistory(0);
    Paste(history, pasted);
    QPushButton* add = Button(history, "载入粘贴的数据");
    QVERIFY(add != nullptr && add->isEnabled());
    add->click();
    QCOMPARE(window_->Draws()->File()->draws.size(), held + static_cast<std::size_t>(added));
    QVERIFY2(Label(history, "粘贴的开奖数据")->text().contains(answer),
             qPrintable(Label(history, "粘贴的开奖数据")->text()));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->Report().has_value());
    if (added > 0) QCOMPARE(history->Report()->draws.back().issue, std::string("2025190"));
  }

  // 撤销载入 brings back the draws held before the last load of any kind,
  // and what the next start reads with them.
  void undoBringsBackTheDrawsHeldBefore() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    const std::size_t held = window_->Draws()->File()->draws.size();
    HistoryWindow* history = window_->OpenHistory(0);
    QPushButton* undo = Button(history, "撤销载入");
    QVERIFY(undo != nullptr);

    Paste(history, QStringLiteral("2025190 1 2 3"));
    Button(history, "用粘贴的数据替换")->click();
    QCOMPARE(window_->Draws()->File()->draws.size(), std::size_t{1});
    QVERIFY(shrink::gui::LastLoadedDraws().file.isEmpty());
    QVERIFY(undo->isEnabled());
    undo->click();
    QCOMPARE(window_->Draws()->File()->draws.size(), held);
    QCOMPARE(shrink::gui::LastLoadedDraws().file, kExampleDraws);
    QVERIFY(!undo->isEnabled());

    Paste(history, QStringLiteral("2025190 1 2 3"));
    Button(history, "载入粘贴的数据")->click();
    QCOMPARE(window_->Draws()->File()->draws.size(), held + 1);
    undo->click();
    QCOMPARE(window_->Draws()->File()->draws.size(), held);
    QVERIFY(shrink::gui::LastLoadedDraws().pasted.isEmpty());
  }

  // The next start reads the file loaded and adds the draws pasted since.
  void mergedDrawsComeBackAtTheNextStart() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    const std::size_t held = window_->Draws()->File()->draws.size();
    HistoryWindow* history = window_->OpenHistory(0);
    Paste(history, QStringLiteral("2025190 1 2 3"));
    Button(history, "载入粘贴的数据")->click();
    const QString line = window_->Draws()->Line();
    window_->close();
    window_ = std::make_unique<MainWindow>();
    const shrink::gui::DrawStore* store = window_->Draws();
    QVERIFY(store->File() != nullptr);
    QCOMPARE(store->File()->draws.size(), held + 1);
    QCOMPARE(store->Source(), kExampleDraws);
    QCOMPARE(store->Line(), line);
    QVERIFY(store->Note().isEmpty());
  }

  // 位数 reads the draws held again with the width chosen, for every window
  // and the next start; a width the file has no draw of changes nothing.
  void widthChoiceReadsTheDrawsAgain() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    const std::size_t held = window_->Draws()->File()->draws.size();
    HistoryWindow* history = window_->OpenHistory(0);
    HistoryWindow* last_two = window_->OpenHistory(1);
    auto* width = history->findChild<QComboBox*>();
    QVERIFY(width != nullptr);
    QCOMPARE(width->accessibleName(), QStringLiteral("位数"));
    QCOMPARE(width->currentText(), QStringLiteral("自动"));

    ChooseWidth(width, QStringLiteral("5 位"));
    QCOMPARE(width->currentText(), QStringLiteral("自动"));
    QVERIFY(!Label(history, "粘贴的开奖数据")->text().isEmpty());
    QCOMPARE(window_->Draws()->File()->draws.size(), held);

    ChooseWidth(width, QStringLiteral("3 位"));
    QCOMPARE(window_->Draws()->Width(), 3);
    QCOMPARE(last_two->findChild<QComboBox*>()->currentText(), QStringLiteral("3 位"));
    QCOMPARE(window_->Draws()->File()->draws.size(), held);
    window_->close();
    window_ = std::make_unique<MainWindow>();
    QCOMPARE(window_->Draws()->Width(), 3);
    QCOMPARE(window_->Draws()->Source(), kExampleDraws);
  }

  // 验证期数 past what the draws can test is kept, tested at the largest,
  // and the window says so.
  void lastPastTheLargestSaysItWasCut() {
    const QTemporaryDir folder;
    const QString file = Write(folder, QStringLiteral("short.txt"), ManyDraws(31));
    HistoryWindow* history = window_->OpenHistory(0);
    Spin(history, "验证期数")->setMaximum(7999);
    Spin(history, "验证期数")->setValue(7999);
    QVERIFY(window_->LoadDraws(file));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->Report().has_value());
    QCOMPARE(history->Report()->draws.size(), std::size_t{30});
    QCOMPARE(Label(history, "历史验证提示")->text().toStdString(),
             shrink::BacktestLastCutNote(7999, 31));
    QVERIFY(Label(history, "历史验证提示")->isVisibleTo(history));
  }

  // The default 验证期数 is the engine's.
  void defaultLastIsTheEngines() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(0);
    QCOMPARE(Spin(history, "验证期数")->value(), static_cast<int>(shrink::kDefaultBacktestLast));
  }

  // A long backtest runs beside the boxes: keys typed meanwhile are taken at
  // once, and the window then shows the backtest of what was typed.
  void typingStaysResponsiveWhileATestRuns() {
    const QTemporaryDir folder;
    QVERIFY(window_->LoadDraws(Write(folder, QStringLiteral("long.txt"), ManyDraws(8000))));
    window_->ValueSets()->SetText(kRepeatsBox, "1");
    HistoryWindow* history = window_->OpenHistory(0);
    Spin(history, "验证期数")->setValue(7999);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);

    QWidget* box = MainWindowBox(window_.get(), kDigitsBox);
    box->setFocus();
    auto* follower = history->findChild<shrink::gui::PanelFollower*>();
    Spin(history, "验证期数")->setValue(7998);
    for (const char key : {'0', '1', '2', '3', '4', '5', '6', '7'}) {
      QTest::keyClick(box, key);
      // The pause after the keystroke ends at once: the window is asked again.
      follower->Follow();
      // Still testing: the key was taken without waiting for a backtest.
      QVERIFY(history->Testing());
    }
    QTRY_VERIFY_WITH_TIMEOUT(Matches(history, {{"定胆码", "01234567"}, {"重号", "1"}}, 7998),
                             kWait);
  }

  // A change of draws, which changes the history conditions and the
  // 验证期数 range too, shows one backtest: that of the new draws.
  void aChangeOfDrawsShowsOnce() {
    window_->ValueSets()->SetText(kRepeatsBox, "1");
    HistoryWindow* history = window_->OpenHistory(0);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QSignalSpy shown(history, &HistoryWindow::reportShown);
    QVERIFY(window_->LoadDraws(kExampleDraws));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QCOMPARE(shown.count(), 1);
    QVERIFY(Matches(history, {{"重号", "1"}}));
  }

  // Closing the window, or the program, while a backtest runs leaves the
  // worker its own copies; nothing shows in what was closed.
  void closingWhileATestRuns() {
    const QTemporaryDir folder;
    QVERIFY(window_->LoadDraws(Write(folder, QStringLiteral("long.txt"), ManyDraws(8000))));
    HistoryWindow* history = window_->OpenHistory(0);
    Spin(history, "验证期数")->setValue(7999);
    QTest::qWait(0);
    const QPointer<HistoryWindow> closed = history;
    history->close();
    QTRY_VERIFY(closed.isNull());
    Spin(window_->OpenHistory(1), "验证期数")->setValue(7999);
    QTest::qWait(0);
    window_->close();
    window_.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(kWait));
    window_ = std::make_unique<MainWindow>();
  }

  // A line read from a file shows as written in a tooltip, never as rich text.
  void fileTextShowsAsPlainText_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("image") << QByteArray(R"(<img src="/tmp/x.png">)");
    QTest::newRow("bold") << QByteArray("<b>注意</b>  以下是开奖号码");
  }
  void fileTextShowsAsPlainText() {
    QFETCH(QByteArray, line);
    const QTemporaryDir folder;
    QVERIFY(window_->LoadDraws(
        Write(folder, QStringLiteral("draws.txt"), line + "\n1001 123\n1002 456\n")));
    HistoryWindow* history = window_->OpenHistory(0);
    const QString tip = Label(history, "开奖数据")->toolTip();
    QVERIFY(!tip.isEmpty());
    QVERIFY2(ShownText(tip).contains(QString::fromUtf8(line)), qPrintable(ShownText(tip)));
  }

  // At its first size on a 1600 × 1000 screen the window shows a dozen
  // tested draws at least (run with such a screen by ctest).
  void firstSizeShowsADozenRows() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen.width() < 1600 || screen.height() < 1000) QSKIP("needs a 1600 × 1000 screen");
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(0);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->frameGeometry().height() <= screen.height());
    auto* table = history->findChild<QTableView*>();
    const int rows = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
    qInfo("%d tested draws show at the first size", rows);
    QVERIFY2(rows >= 12, qPrintable(QString::number(rows)));
    QVERIFY(history->findChild<BacktestChart*>()->height() >= 10 * history->fontMetrics().height());
  }

  // A draw file dropped on the window, on its paste box as well, is loaded.
  void dropLoadsDraws() {
    HistoryWindow* history = window_->OpenHistory(0);
    DropFile(history->findChild<QPlainTextEdit*>()->viewport(), kExampleDraws);
    QTRY_VERIFY(window_->Draws()->File() != nullptr);
    QCOMPARE(window_->Draws()->Source(), kExampleDraws);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->Report().has_value());
    QCOMPARE(history->Report()->draws.size(), std::size_t{100});
  }

  // Without draws, or with settings the engine refuses, its message shows
  // and no figure does.
  void refusals() {
    HistoryWindow* history = window_->OpenHistory(0);
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(!history->Report().has_value());
    QCOMPARE(Label(history, "历史验证提示")->text().toStdString(),
             RefusalOf({}, {}, shrink::BacktestSettings{100, std::nullopt, 1040}));
    QCOMPARE(Label(history, "开奖数据")->text(), QStringLiteral("没有载入开奖数据"));

    QVERIFY(window_->LoadDraws(kExampleDraws));
    QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
    QVERIFY(history->Report().has_value());
    QCOMPARE(Label(history, "开奖数据")->text(),
             QString::fromStdString(shrink::DrawFileLine(*window_->Draws()->File())));
  }

  // 按容错 tests the tolerance of 条件统计与容错, and again as it changes there.
  void tolerantBacktest() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    SetControlText(MainWindowBox(window_.get(), kDigitsBox), "0");
    SetControlText(MainWindowBox(window_.get(), 2), "9");
    HistoryWindow* history = window_->OpenHistory(0);
    window_->findChild<QAction*>(QStringLiteral("条件统计与容错"))->trigger();
    shrink::gui::StatisticsWindow* statistics = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<shrink::gui::StatisticsWindow*>(window)) statistics = found;
    }
    QVERIFY(statistics != nullptr);
    history->findChild<QCheckBox*>()->setChecked(true);
    const shrink::ConditionTexts texts{{"定胆码", "0"}, {"通杀码", "9"}};
    for (const shrink::ToleranceSettings& tolerance :
         {shrink::ToleranceSettings{{"定胆码", "通杀码"}, 0, 1},
          shrink::ToleranceSettings{{"通杀码"}, 1, 1}}) {
      statistics->SetTolerance(tolerance);
      QTRY_VERIFY_WITH_TIMEOUT(!history->Testing(), kWait);
      const shrink::BacktestReport expected = shrink::Backtest(
          shrink::kLastThreePanel, texts, window_->Draws()->File()->draws, {100, tolerance, 1040});
      QVERIFY(history->Report().has_value());
      QCOMPARE(history->Report()->total_count, expected.total_count);
      QCOMPARE(history->Report()->hits, expected.hits);
    }
  }

  // 更多条件's 历史条件: disabled with the reason and a button without
  // draws; enabled and headed by 上期 with them.
  void historyGroupInMoreConditions() {
    window_->findChild<QAction*>(QStringLiteral("更多条件"))->trigger();
    QWidget* more = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == QStringLiteral("后三更多条件") && window->isVisible())
          more = window;
      }
      return more != nullptr;
    }));
    auto* group = more->findChild<QGroupBox*>();
    QCOMPARE(group->title(), QStringLiteral("历史条件"));
    QVERIFY(!group->isEnabled());
    QPushButton* load = Button(more, "载入开奖数据…");
    QVERIFY(load != nullptr && load->isVisible());

    QVERIFY(window_->LoadDraws(kExampleDraws));
    QVERIFY(group->isEnabled());
    QVERIFY(!load->isVisible());
    const std::string heading = shrink::LastDrawHeading(*window_->Draws()->History(3));
    bool headed = false;
    for (const QLabel* label : group->findChildren<QLabel*>()) {
      headed |= label->text().toStdString() == heading;
    }
    QVERIFY(headed);
    // A chip of 重号 writes the store, as any value set's.
    for (QPushButton* chip : group->findChildren<QPushButton*>()) {
      if (!chip->isCheckable() || !chip->text().startsWith(u'1')) continue;
      chip->click();
      break;
    }
    QCOMPARE(window_->ValueSets()->Text(kRepeatsBox), std::string("1"));
  }

 private:
  static QSpinBox* Spin(const QWidget* window, const char* name) {
    for (QSpinBox* spin : window->findChildren<QSpinBox*>()) {
      if (spin->accessibleName() == QString::fromUtf8(name)) return spin;
    }
    qFatal("no such spin box");
  }
  static QDoubleSpinBox* Prize(const QWidget* window) {
    for (QDoubleSpinBox* spin : window->findChildren<QDoubleSpinBox*>()) {
      if (spin->accessibleName() == QStringLiteral("奖金")) return spin;
    }
    qFatal("no 奖金 box");
  }
  static void Paste(const QWidget* window, const QString& text) {
    window->findChild<QPlainTextEdit*>()->setPlainText(text);
  }
  static void ChooseWidth(QComboBox* width, const QString& choice) {
    const int index = width->findText(choice);
    width->setCurrentIndex(index);
    emit width->activated(index);
  }
  static QLabel* Label(const QWidget* window, const char* name) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->accessibleName() == QString::fromUtf8(name)) return label;
    }
    qFatal("no such label");
  }
  static QPushButton* Button(const QWidget* window, const char* name) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->accessibleName() == QString::fromUtf8(name) ||
          button->text() == QString::fromUtf8(name)) {
        return button;
      }
    }
    return nullptr;
  }
  static std::string RefusalOf(const shrink::ConditionTexts& texts,
                               std::span<const shrink::Draw> draws,
                               const shrink::BacktestSettings& settings) {
    try {
      (void)shrink::Backtest(shrink::kLastThreePanel, texts, draws, settings);
    } catch (const std::invalid_argument& refusal) {
      return refusal.what();
    }
    return "no refusal";
  }
  shrink::BacktestReport Engine(const shrink::ConditionTexts& texts, std::size_t last,
                                double prize) const {
    return shrink::Backtest(shrink::kLastThreePanel, texts, window_->Draws()->File()->draws,
                            {last, std::nullopt, prize});
  }
  bool Matches(const HistoryWindow* history, const shrink::ConditionTexts& texts,
               std::size_t last = 100) const {
    if (history->Testing() || !history->Report().has_value()) return false;
    const shrink::BacktestReport expected = Engine(texts, last, 1040);
    return shrink::BacktestSummary(*history->Report()) == shrink::BacktestSummary(expected) &&
           history->Report()->total_count == expected.total_count;
  }
  // Every figure, the chart's summary and the table as the engine has them.
  void CheckShows(const HistoryWindow* history, const shrink::ConditionTexts& texts,
                  std::size_t last, double prize) const {
    const shrink::BacktestReport expected = Engine(texts, last, prize);
    for (const shrink::BacktestFigure& figure : shrink::BacktestFigures(expected)) {
      const QString name = QString::fromUtf8(figure.name.data(), figure.name.size());
      const QLabel* shown = nullptr;
      for (const QLabel* label : history->findChildren<QLabel*>()) {
        if (label->accessibleName() == name + QStringLiteral("：") + label->text()) shown = label;
      }
      QVERIFY2(shown != nullptr, qPrintable(name));
      QCOMPARE(shown->text().toStdString(), figure.value);
      QCOMPARE(shown->toolTip().toStdString(), std::string(figure.meaning));
    }
    QCOMPARE(history->findChild<BacktestChart*>()->accessibleName().toStdString(),
             shrink::BacktestSummary(expected));
    const auto* model = history->findChild<shrink::gui::TestedDrawsModel*>();
    QCOMPARE(model->rowCount(), static_cast<int>(expected.draws.size()));
    const int last_row = model->rowCount() - 1;
    QCOMPARE(model->index(last_row, 0).data().toString().toStdString(),
             expected.draws.back().issue);
    QCOMPARE(model->index(last_row, 2).data().toULongLong(), expected.draws.back().count);
  }

  ScratchSettings settings_;
  std::unique_ptr<MainWindow> window_;
};

NUMSHRINK_UNIT_TEST(HistoryWindowTest);
#include "history_window_test.moc"
