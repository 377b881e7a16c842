// The main window's edit boxes by number, as the tests of its features read
// and fill them all at once.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "app/toolkit/control_text.h"
#include "tests/support/qt/form_user.h"

namespace shrink::test_support {

inline QWidget* MainWindowBox(const QWidget* window, int box) {
  return FindControl(window, BoxName(box));
}

inline QString MainWindowBoxText(const QWidget* window, int box) {
  return QString::fromStdString(shrink::gui::ControlText(MainWindowBox(window, box)));
}

// Every edit box of both panels, 1 to 47: conditions, results and counts.
inline std::map<int, QString> AllMainWindowBoxTexts(const QWidget* window) {
  std::map<int, QString> texts;
  for (int box = 1; box <= 47; ++box) texts[box] = MainWindowBoxText(window, box);
  return texts;
}

// The condition boxes of both panels: 1-32 and 35-45.
inline QList<int> MainWindowConditionBoxes() {
  QList<int> boxes;
  for (int box = 1; box <= 45; ++box) {
    if (box != 33 && box != 34) boxes << box;
  }
  return boxes;
}

// A text in every edit box of both panels, the result and count boxes too,
// each box's own so that a text moved to another box shows.
inline void FillEveryMainWindowBox(QWidget* window) {
  for (int box = 1; box <= 47; ++box) {
    // Digit boxes take at most ten characters.
    const bool digits = (box >= 1 && box <= 28);
    const std::string text = digits ? std::to_string(box % 10) : "text of " + std::to_string(box);
    shrink::gui::SetControlText(MainWindowBox(window, box), text);
  }
}

}  // namespace shrink::test_support
