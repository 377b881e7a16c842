#include "app/windows/member_check.h"

#include <QStringList>
#include <string_view>
#include <vector>

#include "numbers/member_places.h"

namespace shrink::gui {
namespace {

// The member's value, or -1 when `typed` is not `width` digits; full-width
// digits read as the digits they show, spaces around them are left out.
int MemberValueOf(const QString& typed, int width) {
  QString digits = typed.trimmed();
  for (QChar& c : digits) {
    if (c >= u'０' && c <= u'９') c = QChar(u'0' + (c.unicode() - u'０'));
  }
  return shrink::MemberValue(digits.toStdString(), width).value_or(-1);
}

}  // namespace

QString CheckAnswer(const QString& typed, const shrink::FailMasks& masks,
                    std::span<const shrink::FilledCondition> conditions) {
  if (typed.trimmed().isEmpty()) return {};
  const int member = MemberValueOf(typed, masks.width);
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
