/*
 * Binds the shared recent-file list to the recentDraws key, and keeps the last loaded draws under
 * separate loadedDraws/ keys in the program settings. LastLoadedDraws reads back what
 * SetLastLoadedDraws wrote.
 */
#include "app/windows/recent_draws.h"

#include <QFileInfo>
#include <QSettings>

#include "app/windows/recent_files.h"

namespace shrink::gui {
namespace {

const QString kRecentDrawsKey = QStringLiteral("recentDraws");
const QString kLoadedDrawsKey = QStringLiteral("loadedDraws/file");
const QString kLoadedLineKey = QStringLiteral("loadedDraws/line");
const QString kLoadedPastedKey = QStringLiteral("loadedDraws/pasted");
const QString kLoadedWidthKey = QStringLiteral("loadedDraws/width");

}  // namespace

QStringList RecentDraws() { return RecentFiles(kRecentDrawsKey, kRecentDrawsLimit); }

void RememberDraws(const QString& file) { RememberFile(kRecentDrawsKey, kRecentDrawsLimit, file); }

void ForgetDraws(const QString& file) { ForgetFile(kRecentDrawsKey, kRecentDrawsLimit, file); }

LoadedDraws LastLoadedDraws() {
  const QSettings settings = ProgramSettings();
  // A missing or non-numeric width reads as 0. Any value other than 3 or 5 is also returned as 0,
  // so a hand-edited 4 leaves the width to each file.
  const int width = settings.value(kLoadedWidthKey).toInt();
  return {settings.value(kLoadedDrawsKey).toString(), settings.value(kLoadedLineKey).toString(),
          settings.value(kLoadedPastedKey).toString(), width == 3 || width == 5 ? width : 0};
}

void SetLastLoadedDraws(const LoadedDraws& loaded) {
  QSettings settings = ProgramSettings();
  // An empty name is stored as empty and any other as an absolute path, so a relative name means
  // the same at the next start.
  settings.setValue(kLoadedDrawsKey,
                    loaded.file.isEmpty() ? QString() : QFileInfo(loaded.file).absoluteFilePath());
  settings.setValue(kLoadedLineKey, loaded.line);
  settings.setValue(kLoadedPastedKey, loaded.pasted);
  settings.setValue(kLoadedWidthKey, loaded.width);
}

}  // namespace shrink::gui
