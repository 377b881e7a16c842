// Lists of files used last, newest first, kept in the user's settings between
// runs of the program under a key each (最近方案, 最近开奖文件), and the
// settings themselves.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace shrink::gui {

// The program's settings. Named here rather than taken from the
// application, so that whatever opens the windows (the program, a test, a
// benchmark) reads the same settings.
[[nodiscard]] QSettings ProgramSettings();

// The files of the list `key`, newest first, as absolute paths, at most `limit`.
[[nodiscard]] QStringList RecentFiles(const QString& key, qsizetype limit);
// Puts `file` at the front of the list (once, however often it was used
// before) and drops the oldest beyond `limit`.
void RememberFile(const QString& key, qsizetype limit, const QString& file);
// Takes `file` out of the list.
void ForgetFile(const QString& key, qsizetype limit, const QString& file);

}  // namespace shrink::gui
