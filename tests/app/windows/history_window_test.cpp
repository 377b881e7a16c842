// 历史验证: the window shows the engine's backtest of the panel's conditions
// on the draws held (figures, chart, table, 遗漏) and follows the boxes, the
// draws, pasted text and its settings; 更多条件's 历史条件 group is usable
// only with draws.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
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
#include "app/windows/statistics_window.h"
#include "app/windows/tested_draws_model.h"
#include "app/windows/value_set_store.h"
#include "filters/panels.h"
#include "history/draw_summary.h"
#include "tests/support/qt/main_window_boxes.h"
#include "tests/support/qt/mouse_actions.h"
#include "tests/support/qt/scratch_settings.h"
#include "tests/support/qt/unit_tests.h"

using shrink::gui::BacktestChart;
using shrink::gui::HistoryWindow;
using shrink::gui::MainWindow;
using shrink::gui::SetControlText;
using shrink::test_support::DropFile;
using shrink::test_support::MainWindowBox;
using shrink::test_support::ScratchSettings;

namespace {

const QString kExampleDraws = QStringLiteral(NUMSHRINK_EXAMPLES "/fc3d_2011078-2016288.txt");

// 定胆码 0 (box 1) and 重号 1 (box 121): a plain condition and a history one.
constexpr int kDigitsBox = 1;
constexpr int kRepeatsBox = 121;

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
    CheckShows(history, {{"定胆码", "0"}, {"重号", "1"}}, 100, 1040);

    SetControlText(MainWindowBox(window_.get(), kDigitsBox), "09");
    QVERIFY(QTest::qWaitFor([&] { return Matches(history, {{"定胆码", "09"}, {"重号", "1"}}); }));
    CheckShows(history, {{"定胆码", "09"}, {"重号", "1"}}, 100, 1040);

    Spin(history, "验证期数")->setValue(30);
    Spin(history, "奖金")->setValue(500);
    CheckShows(history, {{"定胆码", "09"}, {"重号", "1"}}, 30, 500);
  }

  // The last-two window has its own title, prize and places.
  void lastTwoPanel() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    HistoryWindow* history = window_->OpenHistory(1);
    QCOMPARE(history->windowTitle(), QStringLiteral("后二历史验证"));
    QCOMPARE(Spin(history, "奖金")->value(), 100);
    auto* omissions = history->findChild<QTableWidget*>();
    QCOMPARE(omissions->rowCount(), 2);
    QCOMPARE(omissions->verticalHeaderItem(0)->text(), QStringLiteral("十位"));
  }

  // Each column stands for the engine's row: its colour 中 or 错, its
  // height the 注数, its tooltip the draw; a click selects the row.
  void chartColumnsAreTheEnginesRows() {
    QVERIFY(window_->LoadDraws(kExampleDraws));
    SetControlText(MainWindowBox(window_.get(), kDigitsBox), "01");
    HistoryWindow* history = window_->OpenHistory(0);
    history->resize(900, 700);
    QVERIFY(QTest::qWaitForWindowExposed(history));
    const shrink::BacktestReport& report = *history->Report();
    auto* chart = history->findChild<BacktestChart*>();
    QCOMPARE(chart->Columns(), static_cast<int>(report.draws.size()));
    std::size_t highest = 1;
    for (const shrink::TestedDraw& draw : report.draws) highest = std::max(highest, draw.count);
    const double full = chart->ColumnRect(0).bottom() - chart->ColumnRect(0).top() == 0
                            ? 0
                            : chart->ColumnRect(0).height() * highest / report.draws[0].count;
    for (int column = 0; column < chart->Columns(); ++column) {
      const shrink::TestedDraw& draw = report.draws[static_cast<std::size_t>(column)];
      QCOMPARE(chart->ColumnColour(column),
               draw.hit ? BacktestChart::kHitColour : BacktestChart::kMissColour);
      QVERIFY(std::abs(chart->ColumnRect(column).height() - full * draw.count / highest) < 0.01);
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

  // Draws pasted as text are tested; a text that holds none is refused
  // with the engine's message and the draws stay.
  void pastedDraws() {
    HistoryWindow* history = window_->OpenHistory(0);
    auto* pasted = history->findChild<QPlainTextEdit*>();
    pasted->setPlainText(QStringLiteral("1001 123\n1002 456\n1003 789\n1004 012\n"));
    QVERIFY(history->Report().has_value());
    QCOMPARE(history->Report()->draws.size(), std::size_t{3});
    QCOMPARE(Spin(history, "验证期数")->maximum(), 3);
    pasted->setPlainText(QStringLiteral("nothing to read"));
    QVERIFY(Label(history, "粘贴的开奖数据")->text().contains(QStringLiteral("粘贴的开奖数据")));
    QCOMPARE(window_->Draws()->File()->draws.size(), std::size_t{4});
  }

  // A draw file dropped on the window, on its paste box as well, is loaded.
  void dropLoadsDraws() {
    HistoryWindow* history = window_->OpenHistory(0);
    DropFile(history->findChild<QPlainTextEdit*>()->viewport(), kExampleDraws);
    QTRY_VERIFY(window_->Draws()->File() != nullptr);
    QCOMPARE(window_->Draws()->Source(), kExampleDraws);
    QVERIFY(history->Report().has_value());
    QCOMPARE(history->Report()->draws.size(), std::size_t{100});
  }

  // Without draws, or with settings the engine refuses, its message shows
  // and no figure does.
  void refusals() {
    HistoryWindow* history = window_->OpenHistory(0);
    QVERIFY(!history->Report().has_value());
    QCOMPARE(Label(history, "历史验证提示")->text().toStdString(),
             RefusalOf({}, {}, shrink::BacktestSettings{100, std::nullopt, 1040}));
    QCOMPARE(Label(history, "开奖数据")->text(), QStringLiteral("没有载入开奖数据"));

    QVERIFY(window_->LoadDraws(kExampleDraws));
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
  bool Matches(const HistoryWindow* history, const shrink::ConditionTexts& texts) const {
    return history->Report().has_value() &&
           shrink::BacktestSummary(*history->Report()) ==
               shrink::BacktestSummary(Engine(texts, 100, 1040)) &&
           history->Report()->total_count == Engine(texts, 100, 1040).total_count;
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
