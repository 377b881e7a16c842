// Points the program's user settings at a folder of the test's own, so that
// no test reads or writes the settings of the user running it.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace shrink::test_support {

class ScratchSettings {
 public:
  // Call before the first QSettings is made.
  ScratchSettings() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
  }

  // Forgets everything the program stored, for the next test.
  static void Clear() {
    QSettings(QStringLiteral("numshrink"), QStringLiteral("numshrink")).clear();
  }

  [[nodiscard]] QString Folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace shrink::test_support
