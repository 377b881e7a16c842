// A file of the test's own in a scratch folder, for the windows to load.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace shrink::test_support {

// Writes `bytes` to `name` in `folder` and answers the file's path.
inline QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write a test file");
  file.write(bytes);
  return path;
}

}  // namespace shrink::test_support
