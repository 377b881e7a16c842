#include "app/windows/condition_counts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/toolkit/form_builder.h"
#include "app/toolkit/plain_tip.h"
#include "app/windows/form_boxes.h"
#include "filters/panels.h"

namespace shrink::gui {
namespace {

// The form's boxes, keeping the text of each box the run reads: the counts
// are then of exactly what the run used, and no box is read twice (a box of
// a million lines takes a tenth of a second to read).
class RecordingBoxes final : public Boxes {
 public:
  explicit RecordingBoxes(Boxes& form) : form_(form) {}

  std::string Text(int box) const override {
    std::string text = form_.Text(box);
    read_[box] = text;
    return text;
  }
  void SetText(int box, std::string_view text) override { form_.SetText(box, text); }

  // The panel's condition boxes that read filled, by key; moved out, as a
  // base of a million entries is megabytes.
  [[nodiscard]] ConditionTexts TakeConditionsRead(const Panel& panel) {
    ConditionTexts texts;
    for (const PipelineStep& step : panel.steps) {
      const auto read = read_.find(step.box);
      if (read != read_.end() && !read->second.empty()) {
        texts.emplace(step.key, std::move(read->second));
      }
    }
    return texts;
  }

 private:
  Boxes& form_;
  mutable std::map<int, std::string> read_;
};

QWidget* ConditionBox(const QWidget* form, const PipelineStep& step) {
  return FormControl(form, BoxObjectName(step.box).constData());
}

// Puts the counts of the run of `texts` into the tooltips. A box emptied
// since the run gets none, as it would have lost it.
void ShowConditionCounts(QWidget* form, const Panel& panel, const ConditionTexts& texts,
                         const std::optional<DrawHistory>& history) {
  const std::vector<FilledCondition> filled =
      FilledConditions(panel, texts, history ? &*history : nullptr);
  const Statistics statistics = ComputeStatistics(BuildFailMasks(panel.width, filled), filled);
  std::map<std::string_view, QString> tips;
  for (const ConditionCounts& counts : statistics.conditions) {
    tips.emplace(counts.key, ConditionCountsTip(counts));
  }
  for (const PipelineStep& step : panel.steps) {
    // A value set has no box on the form to show its counts.
    if (step.kind == BoxKind::kValueSet) continue;
    QWidget* box = ConditionBox(form, step);
    const auto tip = tips.find(step.key);
    box->setToolTip(tip == tips.end() ? QString() : PlainTip(tip->second));
    DropCountsTipWhenEmpty(box);
  }
}

}  // namespace

QString ConditionCountsTip(const ConditionCounts& counts) {
  return QStringLiteral("单独排除 %1 注 · 顺序排除 %2 注 · 唯一排除 %3 注")
      .arg(counts.alone)
      .arg(counts.in_order)
      .arg(counts.only);
}

void ShrinkWithCounts(QWidget* form, const Panel& panel, const DrawHistory* history) {
  FormBoxes form_boxes(form);
  RecordingBoxes boxes(form_boxes);
  RunPanel(panel, boxes, history);
  // The counts cost a second pass over the conditions, as much as half the
  // run when bases of a million entries are filled; made once the result is
  // on the screen, they never make the result come later.
  // The history by value: the draws may change before the counts are made.
  QTimer::singleShot(0, form,
                     [form, &panel, texts = boxes.TakeConditionsRead(panel),
                      kept = history != nullptr ? std::optional(*history) : std::nullopt] {
                       ShowConditionCounts(form, panel, texts, kept);
                     });
}

void DropCountsTipWhenEmpty(QWidget* box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
    if (line->text().isEmpty()) box->setToolTip({});
  } else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(box)) {
    if (edit->document()->isEmpty()) box->setToolTip({});
  }
}

}  // namespace shrink::gui
