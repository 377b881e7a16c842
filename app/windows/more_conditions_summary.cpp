/*
 * Turns the value-set texts that the Boxes hold into the main window's 更多条件 labels.
 * FilledValueSets collects each panel's non-empty texts by key. FilledValueSetsCount builds the
 * count text from that result, and the entry and the note both wrap it. The tooltip walks kPanels
 * again, so it lists each filled set in run order.
 */
#include "app/windows/more_conditions_summary.h"

#include <QStringList>
#include <cstddef>
#include <string>

namespace shrink::gui {
namespace {

// Any panel whose width is not 3 is named 后二.
QString PanelName(std::size_t panel) {
  return kPanels[panel]->width == 3 ? QStringLiteral("后三") : QStringLiteral("后二");
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::array<ConditionTexts, 2> FilledValueSets(const Boxes& boxes) {
  std::array<ConditionTexts, 2> filled;
  for (std::size_t panel = 0; panel < kPanels.size(); ++panel) {
    for (const ValueSetFamily& family : kPanels[panel]->value_sets) {
      std::string text = boxes.Text(family.box);
      // Empty texts are left out, so the size of a panel's map is its count of filled sets.
      if (!text.empty()) filled[panel].emplace(family.key, std::move(text));
    }
  }
  return filled;
}

QString FilledValueSetsCount(const std::array<ConditionTexts, 2>& filled) {
  QStringList panels;
  for (std::size_t panel = 0; panel < filled.size(); ++panel) {
    // Panels with nothing filled get no part. With none filled at all the join is empty, and the
    // entry and the note test for that.
    if (filled[panel].empty()) continue;
    panels << QStringLiteral("%1 %2 项").arg(PanelName(panel)).arg(filled[panel].size());
  }
  return panels.join(QStringLiteral("，"));
}

QString MoreConditionsEntry(const std::array<ConditionTexts, 2>& filled) {
  const QString count = FilledValueSetsCount(filled);
  return count.isEmpty() ? QStringLiteral("更多条件") : QStringLiteral("更多条件（%1）").arg(count);
}

QString MoreConditionsNote(const std::array<ConditionTexts, 2>& filled) {
  const QString count = FilledValueSetsCount(filled);
  return count.isEmpty() ? QString() : QStringLiteral("更多条件：%1").arg(count);
}

QString MoreConditionsTip(const std::array<ConditionTexts, 2>& filled) {
  QStringList lines;
  for (std::size_t panel = 0; panel < filled.size(); ++panel) {
    // In run order, as the window lists them, not in the order of the keys.
    for (const ValueSetFamily& family : kPanels[panel]->value_sets) {
      const auto text = filled[panel].find(family.key);
      if (text == filled[panel].end()) continue;
      lines << QStringLiteral("%1 %2：%3")
                   .arg(PanelName(panel), FromView(family.key), FromView(text->second));
    }
  }
  return lines.join(u'\n');
}

}  // namespace shrink::gui
