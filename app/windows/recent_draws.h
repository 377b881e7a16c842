// The draw files (开奖数据) the user loaded last (最近开奖文件), newest first,
// and the one loaded now, with what it held, so that the next start reads it
// again and can tell the user when it has gone or changed. Kept in the
// user's settings beside the recent schemes.
#pragma once

#include <QString>
#include <QStringList>

namespace shrink::gui {

// How many files the list keeps.
inline constexpr qsizetype kRecentDrawsLimit = 8;

// The files, newest first, as absolute paths.
[[nodiscard]] QStringList RecentDraws();
// Puts `file` at the front of the list and drops the oldest beyond the limit.
void RememberDraws(const QString& file);
// Takes `file` out of the list.
void ForgetDraws(const QString& file);

// The draws held when the program last ran: the file loaded, the draws
// pasted since (as DrawsText), the 位数 chosen, and the summary line of all
// of them.
struct LoadedDraws {
  QString file;  // empty when none was loaded
  QString line;
  QString pasted;  // empty when nothing was pasted
  int width = 0;   // 0: each file decides
};
[[nodiscard]] LoadedDraws LastLoadedDraws();
void SetLastLoadedDraws(const LoadedDraws& loaded);

}  // namespace shrink::gui
