// 条件统计与容错 of one condition panel: the statistics of its filled
// conditions, the tolerant run (容错) with the ticked conditions and the
// bounds "允许错 [min] 至 [max] 个", the histogram of failures, and 查号.
// It follows the panel's boxes as the user types, a short pause after the
// last change and only while it is open; the main window works as it does
// without it.
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTableView;

namespace shrink::gui {

class ConditionTableModel;
class FailureHistogram;
class PanelFollower;

class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  // A top-level window titled "后三条件统计与容错" or "后二条件统计与容错".
  // It follows the condition boxes of `panel`: the children of `form` named
  // 编辑框N, N = step.box, and the value sets in the form's ValueSetStore
  // (panel_follower.h). The caller shows it.
  StatisticsWindow(const shrink::Panel& panel, QWidget* form);

  // The ticked keys in run order, and min and max.
  [[nodiscard]] shrink::ToleranceSettings Tolerance() const;
  // Ticks the given keys whose boxes are filled now (other keys are ignored)
  // and no other, then sets max and min, each clamped to 0 ... the number
  // ticked and min to at most max.
  void SetTolerance(const shrink::ToleranceSettings& settings);

 signals:
  // The ticks or the bounds may have changed (历史验证's 按容错 reads them).
  void toleranceChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BoxChanged(std::size_t step);
  void ShowStatistics();
  void TicksChanged();
  void MinimumChanged(int minimum);
  void MaximumChanged(int maximum);
  void ShowTolerantRun();
  void ShowCheck();
  void CopyResult();

  const shrink::Panel& panel_;
  PanelFollower* follower_;
  shrink::Statistics statistics_;

  ConditionTableModel* model_;
  QTableView* table_;
  QSpinBox* minimum_;
  QSpinBox* maximum_;
  QPlainTextEdit* result_;
  QLabel* count_;
  QPushButton* copy_;
  FailureHistogram* histogram_;
  QLineEdit* check_;
  QLabel* answer_;
};

}  // namespace shrink::gui
