#include "app/toolkit/plain_tip.h"

#include <QTextDocument>

namespace shrink::gui {

QString PlainTip(const QString& text) {
  // A text Qt takes as plain already stays as it is, wrapping as tooltips do.
  if (!Qt::mightBeRichText(text)) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

}  // namespace shrink::gui
