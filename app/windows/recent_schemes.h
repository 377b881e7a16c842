// The scheme files the user saved or opened last (最近方案), newest first,
// kept in the user's settings between runs of the program.
#pragma once

#include <QStringList>

class QString;

namespace shrink::gui {

// How many files the list keeps.
inline constexpr qsizetype kRecentSchemeLimit = 8;

// The files, newest first, as absolute paths.
[[nodiscard]] QStringList RecentSchemes();

// Puts `file` at the front of the list (once, however often it was used
// before) and drops the oldest beyond kRecentSchemeLimit.
void RememberScheme(const QString& file);

// Takes `file` out of the list.
void ForgetScheme(const QString& file);

}  // namespace shrink::gui
