#include "app/toolkit/plain_tip.h"

#include <QTextDocument>

namespace shrink::gui {

QString WrappedTip(const QString& text) {
  // Escaped rich text: nothing in it is taken for markup.
  return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

QString PlainTip(const QString& text) {
  return Qt::mightBeRichText(text) ? WrappedTip(text) : text;
}

}  // namespace shrink::gui
