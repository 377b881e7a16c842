// How the main window asks the user where to save a scheme and which one to
// open. The window takes the questions as function objects, so that tests go
// through the same saving and opening code with a path of their own instead
// of a modal file dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace shrink::gui {

// The ending a saved scheme gets, and by which the desktop knows the file.
inline const QString kSchemeSuffix = QStringLiteral(".numshrink.json");

struct SchemePrompts {
  // The path to save to, starting from `proposed`; the empty text when the
  // user cancels.
  std::function<QString(QWidget* window, const QString& proposed)> save_path;
  // The file to open, starting in `folder`; the empty text when the user cancels.
  std::function<QString(QWidget* window, const QString& folder)> open_path;
};

// The file dialogs: saving proposes a name ending in kSchemeSuffix and adds
// it to a name typed without an ending; opening lists any .json file.
[[nodiscard]] SchemePrompts FileDialogPrompts();

}  // namespace shrink::gui
