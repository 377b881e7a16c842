/*
 * Keeps each list as a string list under its key in the settings. Every change reads the list
 * back, edits it and stores it cut to the limit.
 */
#include "app/windows/recent_files.h"

#include <QFileInfo>

namespace shrink::gui {
namespace {

QString Absolute(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

// Resizing cuts from the back, so the entries dropped beyond the limit are the oldest.
void Store(const QString& key, qsizetype limit, QStringList files) {
  if (files.size() > limit) files.resize(limit);
  ProgramSettings().setValue(key, files);
}

}  // namespace

QSettings ProgramSettings() {
  return QSettings(QStringLiteral("numshrink"), QStringLiteral("numshrink"));
}

QStringList RecentFiles(const QString& key, qsizetype limit) {
  QStringList files = ProgramSettings().value(key).toStringList();
  // A settings file edited by hand may hold more.
  if (files.size() > limit) files.resize(limit);
  return files;
}

void RememberFile(const QString& key, qsizetype limit, const QString& file) {
  const QString absolute = Absolute(file);
  QStringList files = RecentFiles(key, limit);
  // Removing before prepending keeps a file once: remembering b in [a, b, c] gives [b, a, c].
  // Matching compares absolute paths as exact strings.
  files.removeAll(absolute);
  files.prepend(absolute);
  Store(key, limit, files);
}

void ForgetFile(const QString& key, qsizetype limit, const QString& file) {
  QStringList files = RecentFiles(key, limit);
  files.removeAll(Absolute(file));
  Store(key, limit, files);
}

}  // namespace shrink::gui
