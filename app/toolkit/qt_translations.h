// Qt's own texts in Chinese: the edit menu of every box (撤消, 复制, 粘贴 ...),
// the file dialogs and the buttons of message boxes, whatever the locale of
// the machine, so that the program speaks one language.
#pragma once

namespace shrink::gui {

// Installs Qt's Chinese (zh_CN) translations of its own texts in the running
// application, from Qt's translations folder (Debian's qt6-translations-l10n).
// False when they cannot be found: Qt's texts then stay in English.
bool InstallQtTranslations();

}  // namespace shrink::gui
