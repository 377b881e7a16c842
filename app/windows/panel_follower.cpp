/*
 * Keeps a ConditionVerdicts for one panel up to date with that panel's boxes, the form's value-set
 * store and its draw history. Each box change marks its step. While the window is visible, a
 * change also restarts a 200 ms single-shot pause whose timeout calls Follow; while it is hidden,
 * only the mark is kept. Follow reads just the marked steps, and the draws if they changed, into
 * the verdicts, and emits followed when they changed. Value-set steps have no widget and are read
 * from the store instead.
 */
#include "app/windows/panel_follower.h"

#include <QByteArray>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <optional>
#include <string>
#include <utility>

#include "app/toolkit/control_text.h"
#include "app/toolkit/form_builder.h"
#include "app/windows/draw_store.h"
#include "app/windows/form_boxes.h"
#include "app/windows/value_set_store.h"

namespace shrink::gui {
namespace {

// Long enough that a typed word is one change, short enough to feel live.
constexpr int kFollowDelayMs = 200;

}  // namespace

// Every step starts marked, so the first read takes in the whole panel.
PanelFollower::PanelFollower(const shrink::Panel& panel, QWidget* form, QWidget* window)
    : QObject(window),
      panel_(panel),
      form_(form),
      store_(FindValueSetStore(form)),
      draws_(FindDrawStore(form)),
      window_(window),
      changed_(panel.steps.size(), true),
      verdicts_(panel),
      pause_(new QTimer(this)) {
  pause_->setSingleShot(true);
  pause_->setInterval(kFollowDelayMs);
  connect(pause_, &QTimer::timeout, this, &PanelFollower::Follow);
  // The step of each value set's box, found once rather than on every change.
  QHash<int, std::size_t> value_set_steps;
  for (std::size_t step = 0; step < panel.steps.size(); ++step) {
    const auto changed = [this, step] { BoxChanged(step); };
    if (panel.steps[step].kind == BoxKind::kValueSet) {
      value_set_steps.insert(panel.steps[step].box, step);
      // A null entry keeps boxes_ indexed by step, and reads and emptiness checks go to the store
      // for that step.
      boxes_.push_back(nullptr);
      continue;
    }
    const QByteArray name = BoxObjectName(panel.steps[step].box);
    if (auto* line = form->findChild<QLineEdit*>(QString::fromUtf8(name))) {
      connect(line, &QLineEdit::textChanged, this, changed);
      boxes_.push_back(line);
    } else {
      auto* lines = FormControl<QPlainTextEdit>(form, name.constData());
      connect(lines, &QPlainTextEdit::textChanged, this, changed);
      boxes_.push_back(lines);
    }
  }
  if (store_ != nullptr) {
    connect(store_, &ValueSetStore::textChanged, this,
            [this, value_set_steps = std::move(value_set_steps)](int box) {
              // Store boxes that belong to no step of this panel find nothing here and are
              // ignored.
              const auto step = value_set_steps.constFind(box);
              if (step != value_set_steps.cend()) BoxChanged(*step);
            });
  }
  if (draws_ != nullptr)
    connect(draws_, &DrawStore::drawsChanged, this, &PanelFollower::DrawsChanged);
}

void PanelFollower::Follow() {
  if (ReadChangedBoxes()) emit followed();
}

bool PanelFollower::ReadChangedBoxes() {
  if (form_ == nullptr) return false;
  bool changed = false;
  if (draws_changed_) {
    draws_changed_ = false;
    // The history is passed as a copy in an optional, or as nullopt when there is no draw store or
    // it has no history for this width.
    const shrink::DrawHistory* history =
        draws_ != nullptr ? draws_->History(panel_.width) : nullptr;
    changed = verdicts_.SetHistory(history != nullptr ? std::optional(*history) : std::nullopt);
  }
  std::vector<StepText> texts;
  for (std::size_t step = 0; step < boxes_.size(); ++step) {
    if (!changed_[step]) continue;
    changed_[step] = false;
    if (boxes_[step] != nullptr) {
      texts.push_back({step, ControlText(boxes_[step])});
    } else if (store_ != nullptr) {
      texts.push_back({step, store_->Text(panel_.steps[step].box)});
    }
  }
  // Update runs first and always runs, even with no texts, so a history change never keeps it from
  // running.
  return verdicts_.Update(std::move(texts)) || changed;
}

bool PanelFollower::IsEmptyBox(std::size_t step) const {
  const QWidget* box = boxes_[step];
  if (box == nullptr) return store_ == nullptr || store_->Text(panel_.steps[step].box).empty();
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text().isEmpty();
  return static_cast<const QPlainTextEdit*>(box)->document()->isEmpty();
}

void PanelFollower::DrawsChanged() {
  draws_changed_ = true;
  // At once: the draws come from a menu or a drop, not from typing.
  if (window_->isVisible()) Follow();
}

bool PanelFollower::Idle() const { return !pause_->isActive(); }

void PanelFollower::BoxChanged(std::size_t step) {
  changed_[step] = true;
  emit boxChanged(step);
  // Each change restarts the pause. For example, five keys typed 100 ms apart give one Follow, 200
  // ms after the last key.
  if (window_->isVisible()) pause_->start();
}

}  // namespace shrink::gui
