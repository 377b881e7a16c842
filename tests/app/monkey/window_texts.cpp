/*
 * Builds the texts a test expects the windows to show, from the count of a number list, a
 * condition's three counts, or the keys a member failed, without reading any widget.
 */
#include "tests/app/monkey/window_texts.h"

#include <QStringList>

#include "numbers/number_list.h"

namespace shrink::monkey {

QString ExpectedCountLabel(const char* prefix, const std::string& list) {
  // The prefix, whatever CountNumbers returns and 注 are joined with no spaces between them.
  return QString::fromUtf8(prefix) + QString::fromStdString(CountNumbers(list)) + u'注';
}

QString ExpectedCountsTip(const ConditionCounts& counts) {
  return QStringLiteral("单独排除 %1 注 · 顺序排除 %2 注 · 唯一排除 %3 注")
      .arg(counts.alone)
      .arg(counts.in_order)
      .arg(counts.only);
}

QString ExpectedCheckAnswer(const QString& member, std::span<const std::string_view> failed) {
  if (failed.empty()) return member + QStringLiteral("：全部通过");
  QStringList keys;
  for (const std::string_view key : failed) {
    keys << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  }
  // The number is how many keys failed, and the keys are joined with 、 in the order given; two
  // failed keys A and B give "123：错2个 — A、B".
  return member + QStringLiteral("：错%1个 — ").arg(failed.size()) + keys.join(u'、');
}

}  // namespace shrink::monkey
