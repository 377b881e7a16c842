/*
 * Serves each filled condition of a run as a table row: its key, a one-line preview and a tooltip
 * of its text, a 容错 tick, and its three exclusion counts. SetConditions rebuilds the rows from the
 * conditions and statistics, matched by index, and carries ticks over by key. It emits dataChanged
 * when the key sequence is unchanged and resets the model otherwise. A row marked emptied by
 * SetEmptied refuses ticks, through setData and SetTicked alike. A tick that changes state through
 * setData, SetTicked or SetEmptied, or is lost in SetConditions, emits ticksChanged, so listeners
 * can read Ticked again.
 */
#include "app/windows/condition_table_model.h"

#include <QStringList>
#include <algorithm>

#include "app/toolkit/plain_tip.h"

namespace shrink::gui {
namespace {

// The 内容 column shows this many characters before an ellipsis; the view
// elides further when the column is narrower.
constexpr qsizetype kShownCharacters = 60;
// A tooltip stops here: a base of a million numbers would take the screen
// and seconds to lay out.
constexpr qsizetype kTooltipCharacters = 2000;

// Stands in for each line break, so a multi-line base stays on one table row.
constexpr QChar kLineBreakMark = u'↵';
constexpr QChar kEllipsis = u'…';

// The opening of `text`: at least `characters` characters, cut at a character
// boundary so the decoding never ends in half a character; a long base is
// never decoded whole.
struct Opening {
  QString text;
  bool whole;  // the opening is all of `text`
};

Opening OpeningOf(std::string_view text, qsizetype characters) {
  // UTF-8 spends at most four bytes per character, so characters × 4 bytes hold at least that many
  // characters whenever the text has them. For example, 61 characters fit in 244 bytes.
  std::size_t end = std::min(text.size(), static_cast<std::size_t>(characters) * 4);
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  // whole is true only when nothing was cut. This lets callers tell a short text from one that
  // merely filled the opening.
  return {QString::fromUtf8(text.data(), static_cast<qsizetype>(end)), end == text.size()};
}

// One line whatever the text holds: each line break ("\r\n", "\r" or "\n")
// becomes a visible mark, and a long text ends in an ellipsis.
QString Shortened(std::string_view text) {
  // One character more than is shown, so the loop can tell whether anything follows the last shown
  // character.
  const Opening opening = OpeningOf(text, kShownCharacters + 1);
  QString shown;
  qsizetype at = 0;
  while (at < opening.text.size() && shown.size() < kShownCharacters) {
    const QChar c = opening.text[at++];
    if (c == u'\r' || c == u'\n') {
      // A \r\n pair counts as one break and gets one mark: "a\r\nb" shows as a↵b, not a↵↵b.
      if (c == u'\r' && at < opening.text.size() && opening.text[at] == u'\n') ++at;
      shown += kLineBreakMark;
    } else {
      shown += c;
    }
  }
  // The ellipsis appears when characters remain in the opening, or when the opening itself stopped
  // short of the text.
  if (at < opening.text.size() || !opening.whole) shown += kEllipsis;
  return shown;
}

// The text with its lines and spaces as typed, long lines wrapped.
QString Tooltip(std::string_view text) {
  Opening opening = OpeningOf(text, kTooltipCharacters);
  // Decided before the truncate below, which would otherwise hide an opening that was longer than
  // the limit.
  const bool cut = opening.text.size() > kTooltipCharacters || !opening.whole;
  opening.text.truncate(kTooltipCharacters);
  // \r\n is replaced first, then any lone \r. In the other order, each \r\n would become two
  // breaks.
  opening.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (cut) opening.text += QStringLiteral("…\n（只显示开头 %1 个字符）").arg(kTooltipCharacters);
  return WrappedTip(opening.text);
}

}  // namespace

ConditionTableModel::ConditionTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ConditionTableModel::SetConditions(std::span<const shrink::FilledCondition> conditions,
                                        const shrink::Statistics& statistics) {
  std::vector<Row> rows;
  rows.reserve(conditions.size());
  bool tick_lost = false;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    // statistics.conditions is read at the same index as conditions, so both must list the same
    // conditions in the same order and have the same length.
    const shrink::ConditionCounts& counts = statistics.conditions[i];
    // The preview and tooltip are built once here, so data() never decodes a large base on each
    // repaint.
    rows.push_back({conditions[i].key, Shortened(conditions[i].text), Tooltip(conditions[i].text),
                    false, counts.alone, counts.in_order, counts.only});
  }
  // Ticks carry over by key, not by position. A ticked condition keeps its tick even when rows
  // before it came or went, and a ticked key missing from the new run sets tick_lost.
  for (const Row& old : rows_) {
    if (!old.ticked) continue;
    const auto kept = std::find_if(rows.begin(), rows.end(),
                                   [&old](const Row& row) { return row.key == old.key; });
    if (kept == rows.end()) {
      tick_lost = true;
    } else {
      kept->ticked = true;
    }
  }
  // std::equal given both ends also compares the lengths, so an added or removed row counts as a
  // different key list.
  const bool same_keys = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                    [](const Row& a, const Row& b) { return a.key == b.key; });
  if (same_keys) {
    rows_ = std::move(rows);
    // Same keys in the same order, so the cells are refreshed in place. A reset, kept for a
    // changed key list, would clear the views' selection and current index.
    if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
  } else {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  // Only a lost tick is announced, because carried-over ticks leave the set of ticked keys
  // unchanged.
  if (tick_lost) Q_EMIT ticksChanged();
}

std::vector<std::string> ConditionTableModel::Ticked() const {
  std::vector<std::string> keys;
  for (const Row& row : rows_) {
    if (row.ticked) keys.emplace_back(row.key);
  }
  return keys;
}

void ConditionTableModel::SetTicked(std::span<const std::string> keys) {
  bool changed = false;
  for (int row = 0; row < rowCount(); ++row) {
    // A row is ticked exactly when its key is in keys and it is not emptied. Rows whose key is
    // absent are unticked, so keys replaces the whole set of ticks.
    const bool ticked =
        !rows_[row].emptied && std::find(keys.begin(), keys.end(), rows_[row].key) != keys.end();
    if (rows_[row].ticked == ticked) continue;
    rows_[row].ticked = ticked;
    // Only the 容错 cell changes, and only its check state.
    Q_EMIT dataChanged(index(row, kTolerant), index(row, kTolerant), {Qt::CheckStateRole});
    changed = true;
  }
  // One ticksChanged for the whole call, however many rows changed, and none when nothing did.
  if (changed) Q_EMIT ticksChanged();
}

void ConditionTableModel::SetEmptied(std::string_view key, bool emptied) {
  for (int row = 0; row < rowCount(); ++row) {
    // The loop does not stop at the first match, so every row with this key is marked.
    if (rows_[row].key != key) continue;
    rows_[row].emptied = emptied;
    // Emptying drops the row's tick through SetTick, which announces it. Clearing the mark leaves
    // the row unticked.
    if (emptied && rows_[row].ticked) SetTick(row, false);
  }
}

void ConditionTableModel::SetTick(int row, bool ticked) {
  rows_[row].ticked = ticked;
  Q_EMIT dataChanged(index(row, kTolerant), index(row, kTolerant), {Qt::CheckStateRole});
  Q_EMIT ticksChanged();
}

int ConditionTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ConditionTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant ConditionTableModel::data(const QModelIndex& index, int role) const {
  // checkIndex rejects indices of other models and rows or columns out of range, so rows_ is never
  // indexed past its end.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Row& row = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kKey:
          return QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size()));
        case kText:
          return row.shown;
        case kAlone:
          // The counts are given as numbers rather than text, so a sorting proxy orders them
          // numerically.
          return static_cast<qulonglong>(row.alone);
        case kInOrder:
          return static_cast<qulonglong>(row.in_order);
        case kOnly:
          return static_cast<qulonglong>(row.only);
        default:
          return {};
      }
    case Qt::ToolTipRole:
      return index.column() == kText ? QVariant(row.tooltip) : QVariant();
    case Qt::CheckStateRole:
      return index.column() == kTolerant ? QVariant(row.ticked ? Qt::Checked : Qt::Unchecked)
                                         : QVariant();
    case Qt::TextAlignmentRole:
      // Every column from kAlone onward is a count and is right-aligned.
      return index.column() >= kAlone ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
      return {};
  }
}

bool ConditionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != kTolerant ||
      role != Qt::CheckStateRole) {
    return false;
  }
  // Any state other than Checked, PartiallyChecked included, unticks.
  const bool ticked = value.value<Qt::CheckState>() == Qt::Checked;
  // A tick never outlives its condition: an emptied box's row takes none.
  if (ticked && rows_[index.row()].emptied) return false;
  // Setting the state it already has succeeds without emitting anything.
  if (rows_[index.row()].ticked != ticked) SetTick(index.row(), ticked);
  return true;
}

Qt::ItemFlags ConditionTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only the 容错 column gets a check box, which is how views reach setData.
  if (index.isValid() && index.column() == kTolerant) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant ConditionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(section, orientation, role);
  // Titles and explanations are indexed by column, so their order must match the column constants.
  static const QStringList kTitles{QStringLiteral("条件"),     QStringLiteral("内容"),
                                   QStringLiteral("容错"),     QStringLiteral("单独排除"),
                                   QStringLiteral("顺序排除"), QStringLiteral("唯一排除")};
  static const QStringList kExplanations{
      QString(),
      QString(),
      QStringLiteral("勾选的条件允许错，错几个由下方的“允许错”定"),
      QStringLiteral("只用这一个条件时排除的注数"),
      QStringLiteral("按顺序缩水时在这一步排除的注数"),
      QStringLiteral("只有这一个条件排除的注数：清空它能找回的注数")};
  // Sections out of range return an empty value before either list is indexed.
  if (section < 0 || section >= kColumnCount) return {};
  if (role == Qt::DisplayRole) return kTitles[section];
  if (role == Qt::ToolTipRole && !kExplanations[section].isEmpty()) return kExplanations[section];
  if (role == Qt::TextAlignmentRole && section >= kAlone) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

}  // namespace shrink::gui
