// 历史验证 of one condition panel: the panel's conditions tested on the
// draws the main window holds, each tested draw with every earlier one as
// its history. The draws (a summary line, the 位数 chosen, what became of
// the remembered file, a box that takes draws pasted as text, added to those
// held or in their place, and the undo of the last load); the settings
// 验证期数, 按容错 and 奖金; the engine's figures, each with its meaning as
// tooltip; the chart of the tested draws; their table, which copies as
// tab-separated text; and the current 遗漏 of each digit at the panel's
// places. It follows the panel's boxes as the statistics window does. The
// backtest runs on a worker thread, one at a time, the newest request
// winning, so that the boxes stay responsive on thousands of draws.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/condition_analysis.h"
#include "filters/panels.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTableView;
class QTableWidget;

namespace shrink::gui {

class BacktestChart;
class DrawStore;
class PanelFollower;
class TestedDrawsModel;

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // A window titled "后三历史验证" or "后二历史验证" over the boxes of
  // `panel` on `form`, which holds a DrawStore; `tolerance` gives the
  // tolerance of 条件统计与容错 for 按容错. With a parent it is still a
  // window of its own, deleted with the parent. The caller shows it.
  HistoryWindow(const shrink::Panel& panel, QWidget* form,
                std::function<shrink::ToleranceSettings()> tolerance, QWidget* parent = nullptr);

  // Tests the conditions as the boxes read once the events queued now are
  // handled, on a worker thread; reportShown() tells when it shows.
  void Update();
  // Whether a backtest is asked for or running and not shown yet.
  [[nodiscard]] bool Testing() const { return scheduled_ || running_ || again_; }
  // The tolerance of 条件统计与容错 may have changed: tested again when 按容错 is on.
  void ToleranceChanged();

  // The last backtest shown, or nothing when none could be made.
  [[nodiscard]] const std::optional<shrink::BacktestReport>& Report() const { return report_; }

 signals:
  // The user asked to load draws (载入开奖数据…).
  void loadDrawsAsked();
  // A file was dropped on the window: the main window opens it as what it is.
  void fileDropped(const QString& file);
  // The newest backtest, or why there is none, now shows.
  void reportShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The draws' line, the note and the 验证期数 range as the store holds them.
  void ShowDraws();
  void PastedTextChanged();
  void LoadPasted(bool replace);
  void WidthChosen(int index);
  // Starts a backtest of the boxes and settings as they read now.
  void Start();
  void Finished();

  // A backtest, or the engine's reason for none.
  struct Outcome {
    std::optional<shrink::BacktestReport> report;
    std::string refusal;
  };
  // Shows `outcome`, or clears the figures, chart and table with its refusal.
  void ShowReport(Outcome outcome);
  void ShowOmissions();
  void CopyRows(bool selected_only);

  const shrink::Panel& panel_;
  PanelFollower* follower_;
  DrawStore* draws_;
  std::function<shrink::ToleranceSettings()> tolerance_;
  std::optional<shrink::BacktestReport> report_;

  QLabel* draws_line_;
  QLabel* draws_note_;
  QComboBox* width_;
  QPushButton* load_draws_;
  QPushButton* undo_;
  QPlainTextEdit* pasted_;
  QPushButton* add_pasted_;
  QPushButton* replace_pasted_;
  QLabel* pasted_answer_;
  QSpinBox* last_;
  QCheckBox* tolerant_;
  QDoubleSpinBox* prize_;
  QLabel* message_;
  std::vector<QLabel*> figure_names_;
  std::vector<QLabel*> figure_values_;
  BacktestChart* chart_;
  TestedDrawsModel* model_;
  QTableView* table_;
  QPushButton* copy_;
  QTableWidget* omissions_;
  // The 验证期数 the user chose: shown again when longer draws allow it.
  int wanted_last_;
  QFutureWatcher<Outcome>* run_;
  bool scheduled_ = false;  // Start() is queued
  bool running_ = false;    // a backtest runs on the worker
  bool again_ = false;      // asked for while one ran: what it finds is already old
};

}  // namespace shrink::gui
