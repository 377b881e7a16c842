// What Qt shows of a tooltip: its text as rich text when Qt guesses it is,
// else as written. Tests of text from files read it to see markup shown as
// written, never rendered.
#pragma once

#include <QString>
#include <QTextDocument>

namespace shrink::test_support {

inline QString ShownText(const QString& tip) {
  QTextDocument shown;
  if (Qt::mightBeRichText(tip)) {
    shown.setHtml(tip);
  } else {
    shown.setPlainText(tip);
  }
  return shown.toPlainText();
}

}  // namespace shrink::test_support
