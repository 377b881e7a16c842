/*
 * Holds the draws of one main window with the histories built from them for member widths 3 and 2,
 * keeps the holding from before the last load for Undo, and writes what it holds to the remembered
 * settings after each change. Every load builds a complete Held through Read or Make before Load
 * swaps it in, so a DrawFileError thrown while reading leaves held_ as it was.
 */
#include "app/windows/draw_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/windows/recent_draws.h"
#include "forms/history_window_texts.h"
#include "history/draw_merge.h"
#include "history/draw_summary.h"

namespace shrink::gui {
namespace {

std::filesystem::path FilePath(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// Why `file` is no file to read: a FIFO or a device would hold the window
// until something writes to it. Empty for a regular file or none at all.
QString NotARegularFile(const QString& file) {
  // The error_code overload does not throw; a status that cannot be read counts as not existing,
  // and the later read reports it.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(FilePath(file), error);
  if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return {};
  return QStringLiteral("无法读取开奖数据文件 “%1”：不是普通文件")
      .arg(QDir::toNativeSeparators(file));
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What pasted draws are called in the engine's messages and notes.
constexpr std::string_view kPastedName = forms::kHistoryWindowTexts.pasted_draws;

}  // namespace

DrawStore::DrawStore(QWidget* window) : QObject(window) {
  setObjectName(QStringLiteral("开奖数据"));
}

QString DrawStore::LoadFile(const QString& file) {
  try {
    // The chosen 位数 is kept and no pasted draws are carried over, so a new file drops what was
    // pasted onto the old one.
    Load(Read(file, {}, held_.width));
  } catch (const shrink::DrawFileError& error) {
    return QString::fromUtf8(error.what());
  }
  RememberDraws(file);
  return {};
}

DrawsAnswer DrawStore::AddText(const QString& text) {
  try {
    if (!held_.file) return ReplaceWithText(text);
    // The held file's width is used, not the chosen 位数, so a paste matches the draws it merges
    // into even when the choice is 0.
    const int width = held_.file->width;
    const shrink::DrawFile more = shrink::ParseDraws(text.toStdString(), kPastedName, width);
    shrink::MergedDraws merged = shrink::MergeDraws(*held_.file, more, kPastedName);
    const QString note = FromUtf8(shrink::MergeNote(merged, kPastedName));
    // Nothing new: the draws stay, and so does what Undo brings back.
    if (merged.added == 0) return {true, note};
    // Only what was pasted is kept beside the file, so that the next start
    // reads the file again and adds it.
    std::string pasted =
        held_.pasted.empty()
            ? shrink::DrawsText(more)
            : shrink::DrawsText(
                  shrink::MergeDraws(shrink::ParseDraws(held_.pasted, kPastedName, width), more,
                                     kPastedName)
                      .file);
    // The source stays, so the file is still remembered along with every draw pasted onto it.
    Load(Make(std::move(merged.file), held_.source, std::move(pasted), held_.width));
    return {true, note};
  } catch (const shrink::DrawFileError& error) {
    return {false, QString::fromUtf8(error.what())};
  }
}

DrawsAnswer DrawStore::ReplaceWithText(const QString& text) {
  try {
    shrink::DrawFile file = shrink::ParseDraws(text.toStdString(), kPastedName, held_.width);
    const shrink::MergedDraws all{file, file.draws.size(), 0};
    std::string pasted = shrink::DrawsText(file);
    Load(Make(std::move(file), QString(), std::move(pasted), held_.width));
    return {true, FromUtf8(shrink::MergeNote(all, kPastedName))};
  } catch (const shrink::DrawFileError& error) {
    return {false, QString::fromUtf8(error.what())};
  }
}

QString DrawStore::SetWidth(int width) {
  if (width == held_.width) return {};
  // With no draws held only the choice changes; it bypasses Load, so what Undo brings back stays
  // the same.
  if (!held_.file) {
    held_.width = width;
    Remember();
    emit drawsChanged();
    return {};
  }
  try {
    Load(Read(held_.source, held_.pasted, width));
  } catch (const shrink::DrawFileError& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

void DrawStore::Undo() {
  // Only one earlier holding is kept: after an Undo, a second one does nothing.
  if (!before_) return;
  held_ = std::move(*before_);
  before_.reset();
  note_.clear();
  Remember();
  emit drawsChanged();
}

void DrawStore::LoadRemembered() {
  const LoadedDraws remembered = LastLoadedDraws();
  held_.width = remembered.width;
  if (remembered.file.isEmpty() && remembered.pasted.isEmpty()) {
    if (remembered.width != 0) emit drawsChanged();
    return;
  }
  const QString shown = QDir::toNativeSeparators(remembered.file);
  // A vanished file is only noted; nothing is remembered, so the old entry stays for the next
  // start.
  if (!remembered.file.isEmpty() && !QFileInfo::exists(remembered.file)) {
    note_ = QStringLiteral("上次载入的开奖数据文件已不存在：%1").arg(shown);
    emit drawsChanged();
    return;
  }
  try {
    // Assigned directly rather than through Load, so a read at start-up cannot be undone.
    held_ = Read(remembered.file, remembered.pasted.toStdString(), remembered.width);
  } catch (const shrink::DrawFileError& error) {
    note_ =
        QStringLiteral("上次载入的开奖数据文件已无法读取：%1").arg(QString::fromUtf8(error.what()));
    emit drawsChanged();
    return;
  }
  // The summary line works as a fingerprint: a different one means the draws changed since the
  // last run, and the new line is remembered; for draws that were all pasted this happens without
  // a note.
  if (Line() != remembered.line) {
    if (!remembered.file.isEmpty())
      note_ = QStringLiteral("开奖数据文件自上次载入后已改变，已重新读取：%1").arg(shown);
    Remember();
  }
  emit drawsChanged();
}

const shrink::DrawHistory* DrawStore::History(int member_width) const {
  // Index 0 is the width-3 history and 1 the width-2 one, as Make builds them; any width other
  // than 3 reads index 1.
  return held_.histories ? &(*held_.histories)[member_width == 3 ? 0 : 1] : nullptr;
}

QString DrawStore::Line() const {
  return held_.file ? QString::fromStdString(shrink::DrawFileLine(*held_.file)) : QString();
}

QString DrawStore::SkippedTip() const {
  if (!held_.file || held_.file->skipped == 0) return {};
  return QString::fromStdString(shrink::SkippedLine(*held_.file));
}

DrawStore::Held DrawStore::Make(shrink::DrawFile file, QString source, std::string pasted,
                                int width) {
  auto histories = std::make_shared<const std::array<shrink::DrawHistory, 2>>(
      std::array{shrink::HistoryOf(file.draws, 3), shrink::HistoryOf(file.draws, 2)});
  return {std::make_shared<const shrink::DrawFile>(std::move(file)), std::move(histories),
          std::move(source), std::move(pasted), width};
}

DrawStore::Held DrawStore::Read(const QString& source, const std::string& pasted, int width) {
  if (source.isEmpty()) {
    return Make(shrink::ParseDraws(pasted, kPastedName, width), QString(), pasted, width);
  }
  if (QString refusal = NotARegularFile(source); !refusal.isEmpty()) {
    throw shrink::DrawFileError(refusal.toStdString());
  }
  shrink::DrawFile file = shrink::LoadDrawFile(FilePath(source), width);
  // Pasted draws are read with the width the file ended up with, so they match it when the chosen
  // 位数 is 0.
  if (!pasted.empty()) {
    file =
        shrink::MergeDraws(file, shrink::ParseDraws(pasted, kPastedName, file.width), kPastedName)
            .file;
  }
  // The absolute path is stored, so the remembered file does not depend on the working directory.
  return Make(std::move(file), QFileInfo(source).absoluteFilePath(), pasted, width);
}

void DrawStore::Load(Held held) {
  before_ = std::exchange(held_, std::move(held));
  note_.clear();
  Remember();
  emit drawsChanged();
}

void DrawStore::Remember() const {
  SetLastLoadedDraws({held_.source, Line(), QString::fromStdString(held_.pasted), held_.width});
}

DrawStore* FindDrawStore(const QWidget* form) {
  // Only direct children are searched, so a store belonging to a nested window is not taken for
  // this one's.
  return form->findChild<DrawStore*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace shrink::gui
