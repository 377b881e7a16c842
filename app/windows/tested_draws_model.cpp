/*
 * Holds a backtest's tested draws as a flat table. Its cells, headers and clipboard text all come
 * from the shrink backtest figure functions. Show replaces every row at once through a model
 * reset.
 */
#include "app/windows/tested_draws_model.h"

#include <utility>

#include "analysis/backtest_figures.h"

namespace shrink::gui {

TestedDrawsModel::TestedDrawsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TestedDrawsModel::Show(std::vector<shrink::TestedDraw> draws) {
  // A full reset, since any row may change; views' indexes into the old rows become invalid.
  beginResetModel();
  draws_ = std::move(draws);
  endResetModel();
}

std::string TestedDrawsModel::TabSeparated(std::span<const int> rows) const {
  if (rows.empty()) return shrink::TestedDrawsText(draws_);
  std::vector<shrink::TestedDraw> chosen;
  // Rows are copied in the order given, without sorting. Each must be a valid row index, as it is
  // used unchecked.
  for (const int row : rows) chosen.push_back(draws_[static_cast<std::size_t>(row)]);
  return shrink::TestedDrawsText(chosen);
}

int TestedDrawsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(draws_.size());
}

int TestedDrawsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QString TestedDrawsModel::Cell(int row, int column) const {
  // Builds all the cells of the draw and picks one, so each cell asked for formats its whole row.
  return QString::fromStdString(shrink::TestedDrawCells(
      draws_[static_cast<std::size_t>(row)])[static_cast<std::size_t>(column)]);
}

QVariant TestedDrawsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return Cell(index.row(), index.column());
  }
  // Only the 注数 column is right-aligned, so counts line up by their last digit.
  if (role == Qt::TextAlignmentRole && index.column() == kCount) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant TestedDrawsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < kColumns) {
    const std::string_view header = shrink::kTestedDrawColumns[static_cast<std::size_t>(section)];
    return QString::fromUtf8(header.data(), static_cast<qsizetype>(header.size()));
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace shrink::gui
