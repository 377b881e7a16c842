/*
 * Binds the shared recent-file list to the recentSchemes key with kRecentSchemeLimit, so every
 * call reads and writes that one settings entry.
 */
#include "app/windows/recent_schemes.h"

#include <QString>

#include "app/windows/recent_files.h"

namespace shrink::gui {
namespace {

const QString kRecentSchemesKey = QStringLiteral("recentSchemes");

}  // namespace

QStringList RecentSchemes() { return RecentFiles(kRecentSchemesKey, kRecentSchemeLimit); }

void RememberScheme(const QString& file) {
  RememberFile(kRecentSchemesKey, kRecentSchemeLimit, file);
}

void ForgetScheme(const QString& file) { ForgetFile(kRecentSchemesKey, kRecentSchemeLimit, file); }

}  // namespace shrink::gui
