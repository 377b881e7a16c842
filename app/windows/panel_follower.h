// Follows the condition boxes of one panel for a window beside the main
// window (条件统计与容错, 更多条件): it tells at once which box changed, and
// a short pause after the last change, only while the window shows, reads
// the changed boxes again and what they do to the full set. The form's boxes
// are its edit boxes 编辑框N; the value sets are read from the form's
// ValueSetStore, and read as empty on a form that has none; the history
// conditions read the draws of the form's DrawStore, and refuse (Refusal())
// on a form that has none or while it holds no draws.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <vector>

#include "app/windows/condition_verdicts.h"
#include "filters/panels.h"

class QTimer;
class QWidget;

namespace shrink::gui {

class DrawStore;
class ValueSetStore;

class PanelFollower : public QObject {
  Q_OBJECT

 public:
  // Follows the boxes of `panel` on `form` for `window`, which owns it.
  PanelFollower(const shrink::Panel& panel, QWidget* form, QWidget* window);

  // Reads the boxes changed since the last read and raises followed() when
  // any text did: at once, without the pause.
  void Follow();
  // Reads the boxes changed since the last read, quietly; true when any text did.
  bool ReadChangedBoxes();
  // The filled conditions and their fail masks as last read.
  [[nodiscard]] const ConditionVerdicts& Verdicts() const { return verdicts_; }
  // Whether the box of step `step` is empty now.
  [[nodiscard]] bool IsEmptyBox(std::size_t step) const;
  // Whether no read waits for the pause: what was read stays until a box changes.
  [[nodiscard]] bool Idle() const;

 signals:
  // The box of step `step` (an index into the panel's steps) has changed.
  void boxChanged(std::size_t step);
  // The conditions read differ from those read before.
  void followed();

 private:
  void BoxChanged(std::size_t step);
  void DrawsChanged();

  const shrink::Panel& panel_;
  QPointer<QWidget> form_;
  QPointer<ValueSetStore> store_;
  QPointer<DrawStore> draws_;
  bool draws_changed_ = true;  // the draws changed since the last read
  QWidget* window_;
  std::vector<QWidget*> boxes_;  // per step of the panel; nullptr for a value set
  std::vector<bool> changed_;    // per step: changed since last read
  ConditionVerdicts verdicts_;
  QTimer* pause_;
};

}  // namespace shrink::gui
