// The 帮助 menu's windows: 使用说明, the condition formats as the README
// writes them, and 关于 numshrink, the version and the licence.
#pragma once

#include <QString>

class QWidget;

namespace shrink::gui {

// The README's section "## Condition formats" (its heading included), as
// Markdown; the empty text when `readme` has no such section.
[[nodiscard]] QString ConditionFormatsSection(const QString& readme);

// A window titled "使用说明" showing the condition formats of the README the
// program was built with. It deletes itself when closed; the caller shows it.
[[nodiscard]] QWidget* MakeUsageWindow();

// The text of 关于 numshrink: what the program is, its version, and the
// licence's name and copyright from the LICENSE it was built with.
[[nodiscard]] QString AboutText();

}  // namespace shrink::gui
