/*
 * Builds the 条件统计与容错 window around a PanelFollower. Each box change updates the model's emptied
 * ticks at once. Each followed() recomputes the statistics into the table, then reruns the
 * tolerant result, histogram and 查号 answer. The number ticked caps the two bound spin boxes, which
 * keep min at most max, and any tick or bound change reruns the tolerant result and emits
 * toleranceChanged. While the verdicts carry a refusal, the count label and 查号 answer show it, and
 * the table and result box keep their last figures.
 */
#include "app/windows/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTextOption>
#include <QVBoxLayout>
#include <string>

#include "analysis/member_check.h"
#include "analysis/tolerance_fit.h"
#include "analysis/tolerance_histogram.h"
#include "app/toolkit/box_actions.h"
#include "app/toolkit/clipboard.h"
#include "app/toolkit/control_text.h"
#include "app/toolkit/double_click_filter.h"
#include "app/toolkit/program_icon.h"
#include "app/toolkit/text_box.h"
#include "app/toolkit/themed_look.h"
#include "app/windows/condition_table_model.h"
#include "app/windows/failure_histogram.h"
#include "app/windows/form_boxes.h"
#include "app/windows/panel_follower.h"
#include "numbers/count_label.h"

namespace shrink::gui {
namespace {

QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QSpinBox* MakeBound(const QString& accessible_name, QWidget* parent) {
  auto* bound = new QSpinBox(parent);
  // The range stays 0 to 0 until TicksChanged raises the maximum to the number ticked.
  bound->setRange(0, 0);
  bound->setAccessibleName(accessible_name);
  // Up to the number ticked: nothing to choose until a condition is ticked.
  bound->setToolTip(QStringLiteral("在表中勾选“容错”的条件，这里选它们中允许错几个"));
  return bound;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const shrink::Panel& panel, QWidget* form)
    : panel_(panel),
      follower_(new PanelFollower(panel, form, this)),
      model_(new ConditionTableModel(this)),
      table_(new QTableView(this)),
      minimum_(MakeBound(QStringLiteral("允许错的最少个数"), this)),
      maximum_(MakeBound(QStringLiteral("允许错的最多个数"), this)),
      result_(new TextBox(this)),
      count_(MakeLabel(QString(), this)),
      copy_(new QPushButton(QStringLiteral("复制"), this)),
      histogram_(new FailureHistogram(this)),
      check_(new QLineEdit(this)),
      answer_(MakeLabel(QString(), this)) {
  EnableThemedLook();
  setWindowTitle(
      QString::fromUtf8(panel.caption.data(), static_cast<qsizetype>(panel.caption.size())) +
      QStringLiteral("条件统计与容错"));
  setWindowIcon(ProgramIcon());
  table_->setModel(model_);
  table_->setAccessibleName(QStringLiteral("条件统计"));
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setWordWrap(false);
  table_->setAlternatingRowColors(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for the controls below it rather than walk its cells.
  table_->setTabKeyNavigation(false);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(ConditionTableModel::kText, QHeaderView::Stretch);

  QLabel* allow = MakeLabel(QStringLiteral("允许错"), this);
  allow->setBuddy(minimum_);
  auto* tolerance = new QHBoxLayout();
  tolerance->addWidget(allow);
  tolerance->addWidget(minimum_);
  tolerance->addWidget(MakeLabel(QStringLiteral("至"), this));
  tolerance->addWidget(maximum_);
  tolerance->addWidget(MakeLabel(QStringLiteral("个"), this));
  tolerance->addStretch();

  // A result box as the main window's: grey, read-only, a double-click copies it.
  result_->setObjectName(QStringLiteral("容错结果"));
  result_->setProperty("boxKind", "result");
  result_->setReadOnly(true);
  result_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  result_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result_->setTabChangesFocus(true);
  result_->setAccessibleName(QStringLiteral("容错结果"));
  DoubleClickFilter::Install(result_, [this] { CopyBoxOnDoubleClick(result_); });
  count_->setAccessibleName(QStringLiteral("容错结果的注数"));
  copy_->setAccessibleName(QStringLiteral("复制容错结果"));
  // The themed buttons have no padding of their own: the forms size them.
  const int em = fontMetrics().height();
  // The minimum size is the hint widened by two em and raised by half an em: with a 16-pixel font
  // line, 32 by 8 pixels more.
  copy_->setMinimumSize(copy_->sizeHint() + QSize(2 * em, em / 2));
  auto* counted = new QHBoxLayout();
  counted->addWidget(count_);
  counted->addStretch();
  counted->addWidget(copy_);

  histogram_->setAccessibleName(QStringLiteral("错误数分布"));
  histogram_->setMinimumHeight(10 * em);

  QLabel* check_caption = MakeLabel(QStringLiteral("查号"), this);
  check_caption->setBuddy(check_);
  check_->setAccessibleName(QStringLiteral("查号"));
  check_->setPlaceholderText(QString::fromStdString(shrink::CheckPlaceholder(panel.width)));
  check_->setMaximumWidth(6 * em);
  answer_->setAccessibleName(QStringLiteral("查号结果"));
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* check = new QHBoxLayout();
  check->addWidget(check_caption);
  check->addWidget(check_);
  check->addWidget(answer_, 1);

  auto* layout = new QVBoxLayout(this);
  // Stretch factors 3, 1 and 3 share spare height among the table, result box and histogram; the
  // control rows keep their natural height.
  layout->addWidget(table_, 3);
  layout->addLayout(tolerance);
  layout->addWidget(result_, 1);
  layout->addLayout(counted);
  layout->addWidget(histogram_, 3);
  layout->addLayout(check);
  // The tab chain follows the layout from top to bottom, skipping the histogram.
  setTabOrder(table_, minimum_);
  setTabOrder(minimum_, maximum_);
  setTabOrder(maximum_, result_);
  setTabOrder(result_, copy_);
  setTabOrder(copy_, check_);
  resize(QSize(40, 44) * em);

  connect(follower_, &PanelFollower::boxChanged, this, &StatisticsWindow::BoxChanged);
  connect(follower_, &PanelFollower::followed, this, &StatisticsWindow::ShowStatistics);
  connect(model_, &ConditionTableModel::ticksChanged, this, &StatisticsWindow::TicksChanged);
  connect(minimum_, &QSpinBox::valueChanged, this, &StatisticsWindow::MinimumChanged);
  connect(maximum_, &QSpinBox::valueChanged, this, &StatisticsWindow::MaximumChanged);
  connect(copy_, &QPushButton::clicked, this, &StatisticsWindow::CopyResult);
  connect(check_, &QLineEdit::textChanged, this, &StatisticsWindow::ShowCheck);

  // A first quiet read and display, so the window opens with figures instead of waiting for a box
  // to change.
  follower_->ReadChangedBoxes();
  ShowStatistics();
}

shrink::ToleranceSettings StatisticsWindow::Tolerance() const {
  // The ticks come from the model, and the bounds come straight from the spin boxes, which
  // MinimumChanged and MaximumChanged keep ordered.
  return {model_->Ticked(), minimum_->value(), maximum_->value()};
}

void StatisticsWindow::SetTolerance(const shrink::ToleranceSettings& settings) {
  // The keys filled now, not those of the last pause in typing.
  follower_->Follow();
  model_->SetTicked(settings.ticked);
  // Bounds are fitted against the ticks the model actually set, not those asked for: with two
  // filled keys ticked and a request of min 1, max 5, max becomes 2.
  const shrink::ToleranceSettings fitted =
      shrink::FitBounds({model_->Ticked(), settings.min, settings.max});
  {
    // Blocked so neither setter runs MinimumChanged or MaximumChanged; the single ShowTolerantRun
    // below reruns the result once.
    const QSignalBlocker quiet_minimum(minimum_);
    const QSignalBlocker quiet_maximum(maximum_);
    maximum_->setValue(fitted.max);
    minimum_->setValue(fitted.min);
  }
  ShowTolerantRun();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Nothing was read while the window was hidden.
  follower_->Follow();
}

void StatisticsWindow::BoxChanged(std::size_t step) {
  // At once rather than after the pause: a tick never outlives its condition,
  // even for a moment.
  model_->SetEmptied(panel_.steps[step].key, follower_->IsEmptyBox(step));
}

void StatisticsWindow::ShowStatistics() {
  // A history condition without draws: the engine's message, and the figures
  // of the last read that could be made stay as they were.
  if (!follower_->Verdicts().Refusal().empty()) {
    ShowTolerantRun();
    ShowCheck();
    return;
  }
  // Computed from this read's fail masks and filled conditions, and stored before the table
  // receives them.
  statistics_ =
      shrink::ComputeStatistics(follower_->Verdicts().Masks(), follower_->Verdicts().Filled());
  model_->SetConditions(follower_->Verdicts().Filled(), statistics_);
  // The keyboard enters the table on the ticks: Space ticks, the arrows move.
  if (!table_->currentIndex().isValid() && model_->rowCount() > 0) {
    table_->selectionModel()->setCurrentIndex(model_->index(0, ConditionTableModel::kTolerant),
                                              QItemSelectionModel::NoUpdate);
  }
  ShowTolerantRun();
  ShowCheck();
}

void StatisticsWindow::TicksChanged() {
  // The ceiling is the number ticked: with three ticks each box runs 0 to 3. QSpinBox clamps a
  // higher value down, and clamping both to the same ceiling keeps min at most max.
  const int ticked = static_cast<int>(model_->Ticked().size());
  {
    const QSignalBlocker quiet_minimum(minimum_);
    const QSignalBlocker quiet_maximum(maximum_);
    maximum_->setMaximum(ticked);
    minimum_->setMaximum(ticked);
  }
  ShowTolerantRun();
}

void StatisticsWindow::MinimumChanged(int minimum) {
  // Pushing max up quietly keeps the bounds ordered: raising min to 4 with max 2 makes max 4, and
  // there is still only one rerun.
  if (minimum > maximum_->value()) {
    const QSignalBlocker quiet(maximum_);
    maximum_->setValue(minimum);
  }
  ShowTolerantRun();
}

void StatisticsWindow::MaximumChanged(int maximum) {
  // This mirrors MinimumChanged: lowering max to 1 with min 3 pulls min down to 1.
  if (maximum < minimum_->value()) {
    const QSignalBlocker quiet(minimum_);
    minimum_->setValue(maximum);
  }
  ShowTolerantRun();
}

void StatisticsWindow::ShowTolerantRun() {
  // Emitted first, even on a refusal, so 历史验证 rereads ticks and bounds after every change.
  emit toleranceChanged();
  if (const std::string& refusal = follower_->Verdicts().Refusal(); !refusal.empty()) {
    // On a refusal only the count label shows the message; the result box and histogram keep the
    // last figures.
    SetControlText(count_, refusal);
    return;
  }
  const shrink::ToleranceSettings settings = Tolerance();
  const std::string result =
      shrink::TolerantRun(follower_->Verdicts().Masks(), follower_->Verdicts().Filled(), settings);
  // Rewriting the same text would lose the user's selection in the box.
  if (ControlText(result_) != result) SetControlText(result_, result);
  SetControlText(count_, shrink::CountLabel(result));
  const std::vector<std::size_t> histogram = shrink::ToleranceHistogram(
      follower_->Verdicts().Masks(), follower_->Verdicts().Filled(), settings);
  // With no ticks, the bounds passed are 1 and 0 instead of the spin boxes' 0 to 0.
  if (settings.ticked.empty()) {
    histogram_->Show(histogram, 1, 0, QStringLiteral("错几个条件"));
  } else {
    // Only the numbers the unticked conditions keep: the marked bars are the result.
    histogram_->Show(histogram, settings.min, settings.max,
                     QStringLiteral("勾选的条件错几个（其余条件全对）"));
  }
}

void StatisticsWindow::ShowCheck() {
  // A refusal replaces the 查号 answer too, whatever was typed.
  if (const std::string& refusal = follower_->Verdicts().Refusal(); !refusal.empty()) {
    SetControlText(answer_, refusal);
    return;
  }
  // This reruns on every keystroke in the 查号 box and after each read, against the current masks.
  SetControlText(answer_,
                 shrink::CheckAnswer(check_->text().toStdString(), follower_->Verdicts().Masks(),
                                     follower_->Verdicts().Filled()));
}

// Copies the result box, which holds the last tolerant result; a refusal only ever goes to the
// count label.
void StatisticsWindow::CopyResult() { PutOnClipboard(ControlText(result_)); }

}  // namespace shrink::gui
