// What a screen reader hears of the labels of a window: a label that shows
// a figure must give it through its accessible name or description.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace shrink::test_support {

// The texts of the window's labels that the accessibility interface gives
// neither as the label's name nor as its description; empty when every
// label is heard.
inline QStringList UnheardLabels(const QWidget* window) {
  QStringList unheard;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
    if (heard == nullptr || (heard->text(QAccessible::Name) != label->text() &&
                             heard->text(QAccessible::Description) != label->text())) {
      unheard << label->objectName() + u'=' + label->text();
    }
  }
  return unheard;
}

}  // namespace shrink::test_support
