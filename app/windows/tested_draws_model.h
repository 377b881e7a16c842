// The table of a backtest's tested draws (历史验证): 期号, 开奖号, 注数 and
// 中/错, one row per draw, oldest first, and the same as tab-separated text
// for the clipboard.
#pragma once

#include <QAbstractTableModel>
#include <span>
#include <string>
#include <vector>

#include "analysis/backtest.h"

namespace shrink::gui {

class TestedDrawsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kIssue, kNumber, kCount, kHit, kColumns };

  explicit TestedDrawsModel(QObject* parent = nullptr);

  void Show(std::vector<shrink::TestedDraw> draws);

  // The header line and the rows `rows` (all when empty), one line each,
  // the columns separated by tabs; each line ends with a line break.
  [[nodiscard]] std::string TabSeparated(std::span<const int> rows = {}) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role) const override;

 private:
  [[nodiscard]] QString Cell(int row, int column) const;

  std::vector<shrink::TestedDraw> draws_;
};

}  // namespace shrink::gui
