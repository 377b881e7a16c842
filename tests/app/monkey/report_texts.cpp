/*
 * Formats what a failure report compares. Shown quotes at most the first 60 characters, with the
 * invisible ones escaped, and Difference puts two such texts together with the index where they
 * first part. Spelled writes the ticked keys and the range of a tolerance setting.
 */
#include "tests/app/monkey/report_texts.h"

#include <QStringList>

namespace shrink::monkey {

QString Shown(const QString& text) {
  constexpr qsizetype kShown = 60;
  QString shown;
  for (const QChar c : text.left(kShown)) {
    if (c.unicode() < 0x20 || c == u'\u2028' || c == u'\u2029' || c == u'\u00a0') {
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    } else {
      shown += c;
    }
  }
  if (text.size() > kShown) shown += QStringLiteral("… (%1 characters)").arg(text.size());
  return u'"' + shown + u'"';
}

// The index stops at the shorter length when one text starts the other: "12" against "123" gives
// 2.
QString Difference(const QString& expected, const QString& actual) {
  qsizetype at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  return QStringLiteral("expected %1\n  shown   %2\n  (first difference at character %3)")
      .arg(Shown(expected), Shown(actual))
      .arg(at);
}

QString Spelled(const ToleranceSettings& settings) {
  QStringList keys;
  for (const std::string& key : settings.ticked) keys << QString::fromStdString(key);
  return QStringLiteral("[%1] %2 to %3").arg(keys.join(u' ')).arg(settings.min).arg(settings.max);
}

}  // namespace shrink::monkey
