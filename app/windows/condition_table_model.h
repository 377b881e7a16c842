// The table of 条件统计与容错: one row per filled condition of a panel, in run
// order, with its text shortened, its tolerance tick (容错) and its counts.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink::gui {

class ConditionTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kKey, kText, kTolerant, kAlone, kInOrder, kOnly, kColumnCount };

  explicit ConditionTableModel(QObject* parent);

  // Shows `conditions` with their statistics. A condition that stays filled
  // keeps its tick; one that is new comes unticked.
  void SetConditions(std::span<const shrink::FilledCondition> conditions,
                     const shrink::Statistics& statistics);

  // The ticked keys, in run order.
  [[nodiscard]] std::vector<std::string> Ticked() const;
  // Ticks exactly the rows whose key is in `keys`; other keys are ignored.
  void SetTicked(std::span<const std::string> keys);
  // Whether the box of `key` is empty now. Its row stays until the next
  // SetConditions, but while the box is empty it has no tick and takes none.
  void SetEmptied(std::string_view key, bool emptied);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 Q_SIGNALS:
  // The ticks changed, by the user or by a call; not by SetConditions unless
  // a ticked condition went.
  void ticksChanged();

 private:
  struct Row {
    std::string_view key;
    QString shown;    // shortened, line breaks as a mark
    QString tooltip;  // the text as typed, cut only when very long
    bool ticked = false;
    std::size_t alone = 0;
    std::size_t in_order = 0;
    std::size_t only = 0;
    bool emptied = false;  // its box is empty now
  };

  void SetTick(int row, bool ticked);

  std::vector<Row> rows_;
};

}  // namespace shrink::gui
