// The histogram of failures of 条件统计与容错, painted as a bar chart: one bar
// per number of failed conditions f = 0, 1, ..., its count written above it,
// the bars the tolerance allows in the highlight colour, and under the axis
// a caption saying which conditions the bars count.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <span>
#include <vector>

class QPaintEvent;

namespace shrink::gui {

class FailureHistogram : public QWidget {
  Q_OBJECT

 public:
  explicit FailureHistogram(QWidget* parent);

  // Shows bar f with height histogram[f], marks the bars from `first` to
  // `last` (none when first > last) and writes `caption` under the axis. A
  // screen reader reads the caption and the count of each bar.
  void Show(std::span<const std::size_t> histogram, int first, int last, const QString& caption);

  // What the chart shows: the count of each bar, and whether bar f is marked.
  [[nodiscard]] const std::vector<std::size_t>& Counts() const { return counts_; }
  [[nodiscard]] bool IsMarked(int f) const { return first_ <= f && f <= last_; }
  [[nodiscard]] const QString& Caption() const { return caption_; }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::size_t> counts_;
  int first_ = 1;
  int last_ = 0;
  QString caption_;
};

}  // namespace shrink::gui
