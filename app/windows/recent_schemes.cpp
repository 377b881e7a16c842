#include "app/windows/recent_schemes.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>

namespace shrink::gui {
namespace {

const QString kRecentSchemesKey = QStringLiteral("recentSchemes");

// Named here rather than taken from the application, so that whatever opens
// the windows (the program, a test, a benchmark) reads the same settings.
QSettings Settings() { return QSettings(QStringLiteral("numshrink"), QStringLiteral("numshrink")); }

QString Absolute(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

void Store(QStringList files) {
  if (files.size() > kRecentSchemeLimit) files.resize(kRecentSchemeLimit);
  Settings().setValue(kRecentSchemesKey, files);
}

}  // namespace

QStringList RecentSchemes() {
  QStringList files = Settings().value(kRecentSchemesKey).toStringList();
  // A settings file edited by hand may hold more.
  if (files.size() > kRecentSchemeLimit) files.resize(kRecentSchemeLimit);
  return files;
}

void RememberScheme(const QString& file) {
  const QString absolute = Absolute(file);
  QStringList files = RecentSchemes();
  files.removeAll(absolute);
  files.prepend(absolute);
  Store(files);
}

void ForgetScheme(const QString& file) {
  QStringList files = RecentSchemes();
  files.removeAll(Absolute(file));
  Store(files);
}

}  // namespace shrink::gui
