// A condition panel's boxes on the main window's form as the engine's
// condition texts by key: read for a scheme, written from one.
#pragma once

#include "filters/panels.h"

class QWidget;

namespace shrink::gui {

// The panel's filled condition boxes as they read now.
[[nodiscard]] ConditionTexts ReadPanelTexts(const QWidget* form, const Panel& panel);

// Sets every condition box of the panel to its text in `texts`, a box whose
// key is absent to the empty text. Only the boxes whose text changes are
// edited, each as one edit of its own that Ctrl+Z in the box takes back; the
// other boxes of the form stay as they are. Each text must fit its box.
void ShowPanelTexts(QWidget* form, const Panel& panel, const ConditionTexts& texts);

}  // namespace shrink::gui
