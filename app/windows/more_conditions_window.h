// 更多条件 of one condition panel: a row per value-set family (和值, 形态,
// 奇偶比 …) with a toggle chip per value, on when the value is kept. Each
// chip shows its what-if count: how many numbers the panel would keep if
// that value alone were kept in its row. The chips write the family's
// canonical text into the main window's ValueSetStore, which the panel's
// 缩水 applies; the window follows the store and the panel's boxes as the
// statistics window does. A group 历史条件 below holds the history
// conditions, headed by the draw they read (上期), and disabled while the
// main window holds no draws.
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "filters/panels.h"

class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace shrink::gui {

class DrawStore;
class PanelFollower;
class ValueSetStore;

class MoreConditionsWindow : public QWidget {
  Q_OBJECT

 public:
  // A window titled "后三更多条件" or "后二更多条件" over the value sets of
  // `panel`, kept in the ValueSetStore of `form` (which must have one). With
  // a parent it is still a window of its own, deleted with the parent. The
  // caller shows it.
  MoreConditionsWindow(const shrink::Panel& panel, QWidget* form, QWidget* parent = nullptr);

 signals:
  // The user asked to load draws (the group's 载入开奖数据…).
  void loadDrawsAsked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    const shrink::ValueSetFamily* family;
    std::vector<QPushButton*> chips;  // per value of the family
    QLineEdit* text;
  };

  // Writes the values whose chips are on into the store.
  // Adds the row of `family` at line `line` of `grid`.
  void AddRow(QGridLayout* grid, const shrink::ValueSetFamily& family, int line);
  // The history group as the draws are: enabled and headed by 上期 with
  // draws, disabled with the reason without.
  void ShowDraws();
  void ChipClicked(std::size_t row);
  void ClearRow(std::size_t row);
  void ClearAll();
  // The row's chips and text as the store holds it; a text the family takes
  // is written back canonical, one it refuses is shown with the reason.
  void ShowRow(std::size_t row);
  void StoreChanged(int box);
  // The what-if count of every chip, and the panel's result count.
  void ShowCounts();

  const shrink::Panel& panel_;
  ValueSetStore* store_;
  PanelFollower* follower_;
  std::vector<Row> rows_;
  QLabel* total_;
  QPushButton* clear_all_ = nullptr;
  DrawStore* draws_;
  QGroupBox* history_group_ = nullptr;
  QLabel* history_heading_ = nullptr;
  QLabel* draws_needed_ = nullptr;
  QPushButton* load_draws_ = nullptr;
};

}  // namespace shrink::gui
