#include "app/windows/member_check.h"

#include <QStringList>
#include <string_view>
#include <vector>

namespace shrink::gui {
namespace {

// The member's value, or -1 when `typed` is not `width` digits.
int MemberValue(const QString& typed, int width) {
  const QString digits = typed.trimmed();
  if (digits.size() != width) return -1;
  int value = 0;
  for (const QChar c : digits) {
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c.unicode() - u'0';
    if (c >= u'０' && c <= u'９') digit = c.unicode() - u'０';
    if (digit < 0) return -1;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

QString CheckAnswer(const QString& typed, const shrink::FailMasks& masks,
                    std::span<const shrink::FilledCondition> conditions) {
  if (typed.trimmed().isEmpty()) return {};
  const int member = MemberValue(typed, masks.width);
  if (member < 0) {
    return masks.width == 3 ? QStringLiteral("请输入3位数字，如 123")
                            : QStringLiteral("请输入2位数字，如 12");
  }
  const QString shown = QStringLiteral("%1").arg(member, masks.width, 10, QChar(u'0'));
  const std::vector<std::string_view> failed = shrink::FailedKeys(masks, conditions, member);
  if (failed.empty()) return shown + QStringLiteral("：全部通过");
  QStringList keys;
  for (const std::string_view key : failed) {
    keys << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  }
  return shown + QStringLiteral("：错%1个 — ").arg(failed.size()) + keys.join(u'、');
}

}  // namespace shrink::gui
