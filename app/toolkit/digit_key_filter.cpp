#include "app/toolkit/digit_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace shrink::gui {
namespace {

bool IsTypedDigit(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'-'; }

// A key press that would type something other than a digit or "-". Keys
// held with Ctrl, Alt or Meta are shortcuts and never type. Read by
// character, not by QChar: an emoji is a surrogate pair, and neither half
// counts as printable on its own.
bool TypesForbiddenText(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  for (const char32_t c : key.text().toUcs4()) {
    if (QChar::isPrint(c) && !IsTypedDigit(c)) return true;
  }
  return false;
}

}  // namespace

void DigitKeyFilter::Install(QLineEdit* box) {
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  box->installEventFilter(new DigitKeyFilter(box));
}

DigitKeyFilter::DigitKeyFilter(QObject* watched) : QObject(watched) {}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TypesForbiddenText(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shrink::gui
