// The chart of a backtest (历史验证): one column per tested draw, the oldest
// on the left, as tall as the numbers the conditions kept that draw (注数);
// a column whose draw was among them (中) dark blue, one that missed (错)
// light orange, so that they differ in lightness as well as in hue and read
// in grey and for colour-blind users; a band under the columns repeats
// 中 and 错 for columns too short to see; a dashed line at the mean 注数.
// Hovering a column tells its draw; clicking it raises columnClicked. Its
// accessible name is the engine's summary of the backtest.
#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "analysis/backtest.h"

class QMouseEvent;
class QPaintEvent;

namespace shrink::gui {

class BacktestChart : public QWidget {
  Q_OBJECT

 public:
  explicit BacktestChart(QWidget* parent = nullptr);

  // Shows the draws of `report`; its summary becomes the accessible name.
  void Show(const shrink::BacktestReport& report);
  // Shows no draw: a backtest could not be made.
  void Clear();
  // Marks column `column` (an index of the draws shown); -1 marks none.
  void SetSelected(int column);

  // How many columns are shown.
  [[nodiscard]] int Columns() const { return static_cast<int>(draws_.size()); }
  // The column under `point`, or -1.
  [[nodiscard]] int ColumnAt(QPointF point) const;
  // Where column `column` stands, from the baseline up to its 注数.
  [[nodiscard]] QRectF ColumnRect(int column) const;
  // The colour of column `column`: kHitColour or kMissColour.
  [[nodiscard]] QColor ColumnColour(int column) const;
  // What hovering column `column` tells.
  [[nodiscard]] QString ColumnTip(int column) const;

  static const QColor kHitColour;
  static const QColor kMissColour;

 signals:
  void columnClicked(int column);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  [[nodiscard]] QSize sizeHint() const override;

 private:
  // The rectangle the columns share, below the legend and above the band
  // and the 期号 of the first and last draw.
  [[nodiscard]] QRectF Plot() const;

  std::vector<shrink::TestedDraw> draws_;
  double mean_count_ = 0;
  std::size_t highest_ = 1;  // the tallest column's 注数, at least 1
  int selected_ = -1;
};

}  // namespace shrink::gui
