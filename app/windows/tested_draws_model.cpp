#include "app/windows/tested_draws_model.h"

#include <utility>

namespace shrink::gui {
namespace {

const QString kHeaders[TestedDrawsModel::kColumns] = {
    QStringLiteral("期号"), QStringLiteral("开奖号"), QStringLiteral("注数"),
    QStringLiteral("中/错")};

}  // namespace

TestedDrawsModel::TestedDrawsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TestedDrawsModel::Show(std::vector<shrink::TestedDraw> draws) {
  beginResetModel();
  draws_ = std::move(draws);
  endResetModel();
}

std::string TestedDrawsModel::TabSeparated(std::span<const int> rows) const {
  QString text = QStringList(std::begin(kHeaders), std::end(kHeaders)).join(u'\t') + u'\n';
  const auto line = [&](int row) {
    for (int column = 0; column < kColumns; ++column) {
      text += Cell(row, column) + (column + 1 < kColumns ? u'\t' : u'\n');
    }
  };
  if (rows.empty()) {
    for (int row = 0; row < rowCount(); ++row) line(row);
  } else {
    for (const int row : rows) line(row);
  }
  return text.toStdString();
}

int TestedDrawsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(draws_.size());
}

int TestedDrawsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QString TestedDrawsModel::Cell(int row, int column) const {
  const shrink::TestedDraw& draw = draws_[static_cast<std::size_t>(row)];
  switch (column) {
    case kIssue:
      return QString::fromStdString(draw.issue);
    case kNumber:
      return QString::fromStdString(draw.number);
    case kCount:
      return QString::number(draw.count);
    default:
      return draw.hit ? QStringLiteral("中") : QStringLiteral("错");
  }
}

QVariant TestedDrawsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return Cell(index.row(), index.column());
  }
  if (role == Qt::TextAlignmentRole && index.column() == kCount) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant TestedDrawsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < kColumns) {
    return kHeaders[section];
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace shrink::gui
