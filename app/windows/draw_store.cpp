#include "app/windows/draw_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/windows/recent_draws.h"
#include "forms/history_window_texts.h"
#include "history/draw_summary.h"

namespace shrink::gui {
namespace {

std::filesystem::path FilePath(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// Why `file` is no file to read: a FIFO or a device would hold the window
// until something writes to it. Empty for a regular file or none at all.
QString NotARegularFile(const QString& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(FilePath(file), error);
  if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
  return QStringLiteral("无法读取开奖数据文件 “%1”：不是普通文件")
      .arg(QDir::toNativeSeparators(file));
}

}  // namespace

DrawStore::DrawStore(QWidget* window) : QObject(window) {
  setObjectName(QStringLiteral("开奖数据"));
}

QString DrawStore::LoadFile(const QString& file) {
  if (QString refusal = NotARegularFile(file); !refusal.isEmpty()) return refusal;
  try {
    Hold(shrink::LoadDrawFile(FilePath(file)), QFileInfo(file).absoluteFilePath());
  } catch (const shrink::DrawFileError& error) {
    return QString::fromUtf8(error.what());
  }
  RememberDraws(file);
  SetLastLoadedDraws({source_, Line()});
  note_.clear();
  emit drawsChanged();
  return {};
}

QString DrawStore::LoadText(const QString& text) {
  try {
    Hold(shrink::ParseDraws(text.toStdString(), forms::kHistoryWindowTexts.pasted_draws),
         QString());
  } catch (const shrink::DrawFileError& error) {
    return QString::fromUtf8(error.what());
  }
  // The next start finds no file to read: pasted draws last as long as the program.
  SetLastLoadedDraws({});
  note_.clear();
  emit drawsChanged();
  return {};
}

void DrawStore::LoadRemembered() {
  const LoadedDraws remembered = LastLoadedDraws();
  if (remembered.file.isEmpty()) return;
  const QString shown = QDir::toNativeSeparators(remembered.file);
  if (!QFileInfo::exists(remembered.file)) {
    note_ = QStringLiteral("上次载入的开奖数据文件已不存在：%1").arg(shown);
    emit drawsChanged();
    return;
  }
  QString refusal = NotARegularFile(remembered.file);
  if (refusal.isEmpty()) {
    try {
      Hold(shrink::LoadDrawFile(FilePath(remembered.file)), remembered.file);
    } catch (const shrink::DrawFileError& error) {
      refusal = QString::fromUtf8(error.what());
    }
  }
  if (!refusal.isEmpty()) {
    note_ = QStringLiteral("上次载入的开奖数据文件已无法读取：%1").arg(refusal);
  } else if (Line() != remembered.line) {
    note_ = QStringLiteral("开奖数据文件自上次载入后已改变，已重新读取：%1").arg(shown);
    SetLastLoadedDraws({source_, Line()});
  }
  emit drawsChanged();
}

const shrink::DrawHistory* DrawStore::History(int member_width) const {
  const std::optional<shrink::DrawHistory>& history = histories_[member_width == 3 ? 0 : 1];
  return history ? &*history : nullptr;
}

QString DrawStore::Line() const {
  return file_ ? QString::fromStdString(shrink::DrawFileLine(*file_)) : QString();
}

QString DrawStore::SkippedTip() const {
  if (!file_ || file_->skipped == 0) return {};
  return QString::fromStdString(shrink::SkippedLine(*file_));
}

void DrawStore::Hold(shrink::DrawFile file, const QString& source) {
  histories_[0] = shrink::HistoryOf(file.draws, 3);
  histories_[1] = shrink::HistoryOf(file.draws, 2);
  file_ = std::move(file);
  source_ = source;
}

DrawStore* FindDrawStore(const QWidget* form) {
  return form->findChild<DrawStore*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace shrink::gui
