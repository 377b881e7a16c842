// The main window's edit boxes by number, as the tests of its features read
// and fill them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "app/toolkit/control_text.h"

// "编辑框46" for 46.
inline QByteArray BoxName(int box) { return QStringLiteral("编辑框%1").arg(box).toUtf8(); }

inline QWidget* MainWindowBox(const QWidget* window, int box) {
  return window->findChild<QWidget*>(QString::fromUtf8(BoxName(box)));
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
