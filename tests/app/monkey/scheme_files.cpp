/*
 * Lays out the scheme files the monkey opens and saves: hand-written good schemes with the texts a
 * load must show, files that must be refused, and the numbering of the open and save choices. Each
 * choice table is flat. An action index counts first through the kSchemeSlots slots, then the good
 * schemes, then the refused files, then the missing file, the folder and cancel. SchemeFolder
 * writes every good and refused file into a fresh temporary folder when constructed, then maps a
 * choice to a path inside it, so a choice index names the same file in every run.
 */
#include "tests/app/monkey/scheme_files.h"

#include <QDir>
#include <QFile>
#include <array>

namespace shrink::monkey {
namespace {

using namespace std::string_view_literals;

// Each KeyText array repeats, key by key, what the JSON of its GoodScheme holds, with line breaks
// written "\r\n"; the two must be kept in step.
constexpr KeyText kBothLastThree[] = {
    {"定胆码", "1"}, {"通杀码", "2"}, {"胆组①", "123456=12"}, {"保留直选大底", "001 123\r\n321"}};
constexpr KeyText kBothLastTwo[] = {{"保留胆码", "5"}, {"删除组选单式", "05\r\n"}};
// The ticked keys of the first scheme's tolerance, in the order of its "conditions" list.
constexpr const char* kBothTicked[] = {"定胆码", "胆组①"};
constexpr KeyText kLastTwoOnly[] = {{"删除胆码", "3"}, {"保留直选单式", "01 02\r\n03 15"}};
constexpr KeyText kValueSetsLastThree[] = {{"定胆码", "0"}, {"形态", "组六"}, {"和值", "15,10-12"}};
constexpr KeyText kValueSetsLastTwo[] = {{"形态", "对子"}};

// Fields follow GoodScheme: file name, JSON, then for each panel whether it is present and its
// texts, then ticked keys, min and max; a scheme without a tolerance has no ticked keys and 0 to
// 0.
constexpr std::array kGoodSchemes{
    GoodScheme{"两栏.numshrink.json",
               R"({"format": "numshrink-scheme", "version": 1, "name": "两栏",
 "last_three": {"定胆码": "1", "通杀码": "2", "胆组①": "123456=12",
                "保留直选大底": "001 123\r\n321"},
 "last_two": {"保留胆码": "5", "删除组选单式": "05\r\n"},
 "tolerance": {"last_three": {"conditions": ["定胆码", "胆组①"], "min": 0, "max": 1}}}
)"sv,
               true, kBothLastThree, true, kBothLastTwo, kBothTicked, 0, 1},
    GoodScheme{"只有后二.numshrink.json",
               R"({"format": "numshrink-scheme", "version": 1,
 "last_two": {"删除胆码": "3", "保留直选单式": "01 02\r\n03 15"}})"sv,
               false,
               {},
               true,
               kLastTwoOnly,
               {},
               0,
               0},
    GoodScheme{"更多条件.numshrink.json",
               R"({"format": "numshrink-scheme", "version": 1,
 "last_three": {"定胆码": "0", "形态": "组六", "和值": "15,10-12"},
 "last_two": {"形态": "对子"}})"sv,
               true,
               kValueSetsLastThree,
               true,
               kValueSetsLastTwo,
               {},
               0,
               0},
};

// Each file differs from a valid scheme in one way: cut-off JSON, no bytes, another format,
// version 3, a misspelt key, a number value, an eleven-digit value, a value with a line break, min
// above max, a byte that is not UTF-8, a 和值 of 28, or a key given twice.
constexpr std::array kRefusedFiles{
    RefusedFile{"不完整.json", R"({"format": "numshrink-scheme", "version": )"sv},
    RefusedFile{"空文件.json", ""sv},
    RefusedFile{"别的格式.json", R"({"format": "other", "version": 1})"sv},
    RefusedFile{"新版本.json", R"({"format": "numshrink-scheme", "version": 3})"sv},
    RefusedFile{"错键.json",
                R"({"format": "numshrink-scheme", "version": 1, "last_three": {"定胆马": "1"}})"sv},
    RefusedFile{"数字值.json",
                R"({"format": "numshrink-scheme", "version": 1, "last_three": {"定胆码": 1}})"sv},
    RefusedFile{
        "过长.json",
        R"({"format": "numshrink-scheme", "version": 1, "last_two": {"保留胆码": "01234567890"}})"sv},
    RefusedFile{
        "换行.json",
        R"({"format": "numshrink-scheme", "version": 1, "last_three": {"胆组②": "12\r\n=1"}})"sv},
    RefusedFile{"容错.json", R"({"format": "numshrink-scheme", "version": 1,
 "last_three": {"定胆码": "1"},
 "tolerance": {"last_three": {"conditions": ["定胆码"], "min": 1, "max": 0}}})"sv},
    RefusedFile{
        "不是UTF8.json",
        "{\"format\": \"numshrink-scheme\", \"version\": 1, \"last_two\": {\"保留胆码\": \"\xff\"}}"sv},
    RefusedFile{"和值.json",
                R"({"format": "numshrink-scheme", "version": 1, "last_three": {"和值": "28"}})"sv},
    RefusedFile{"两次.json", R"({"format": "numshrink-scheme", "version": 1,
 "last_two": {"保留胆码": "1", "保留胆码": "2"}})"sv},
};

// Slots first and most often, then the fixed files, then the rest.
constexpr int kMissingChoices = 1;
constexpr int kFolderChoices = 1;
// OpenChoiceAt maps every index past the missing file and the folder to cancel, so the open count
// alone decides how many indices mean cancel.
constexpr int kCancelChoices = 1;

}  // namespace

// The spans view static tables, so they stay valid for the whole run.
std::span<const GoodScheme> GoodSchemes() { return kGoodSchemes; }
std::span<const RefusedFile> RefusedFiles() { return kRefusedFiles; }

// With 3 slots, 3 good schemes and 12 refused files, this gives 21 choices.
int OpenChoiceCount() {
  return kSchemeSlots + static_cast<int>(kGoodSchemes.size() + kRefusedFiles.size()) +
         kMissingChoices + kFolderChoices + kCancelChoices;
}

// With 3 slots and 3 good schemes, index 7 passes both and becomes refused file 1; index 18 is the
// missing file, 19 the folder and 20 cancel.
OpenChoice OpenChoiceAt(int index) {
  if (index < kSchemeSlots) return {OpenKind::kSlot, index};
  index -= kSchemeSlots;
  if (index < static_cast<int>(kGoodSchemes.size())) return {OpenKind::kGood, index};
  index -= static_cast<int>(kGoodSchemes.size());
  if (index < static_cast<int>(kRefusedFiles.size())) return {OpenKind::kRefused, index};
  index -= static_cast<int>(kRefusedFiles.size());
  if (index == 0) return {OpenKind::kMissing, 0};
  if (index == 1) return {OpenKind::kFolder, 0};
  return {OpenKind::kCancel, 0};
}

// The slots, then the missing folder, the folder path and cancel: 6 choices with 3 slots.
int SaveChoiceCount() { return kSchemeSlots + 3; }

SaveChoice SaveChoiceAt(int index) {
  if (index < kSchemeSlots) return {SaveKind::kSlot, index};
  switch (index - kSchemeSlots) {
    case 0:
      return {SaveKind::kMissingFolder, 0};
    case 1:
      return {SaveKind::kFolder, 0};
    default:
      return {SaveKind::kCancel, 0};
  }
}

SchemeFolder::SchemeFolder() {
  // When the temporary folder could not be made nothing is written, and IsValid reports false.
  if (!folder_.isValid()) return;
  const QDir dir(folder_.path());
  // A file that cannot be opened is skipped; the bytes are written raw, so the entry that is not
  // UTF-8 reaches the disk unchanged.
  const auto write = [&dir](const char* name, std::string_view bytes) {
    QFile file(dir.filePath(QString::fromUtf8(name)));
    if (file.open(QIODevice::WriteOnly)) {
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
  };
  for (const GoodScheme& scheme : kGoodSchemes) write(scheme.file_name, scheme.json);
  for (const RefusedFile& refused : kRefusedFiles) write(refused.file_name, refused.bytes);
  // A folder whose name looks like a scheme: opening it or saving over it fails.
  dir.mkdir(QStringLiteral("目录.numshrink.json"));
}

QString SchemeFolder::SlotPath(int slot) const {
  // File names count slots from 1, so slot 0 is 方案1.numshrink.json.
  return QDir(folder_.path()).filePath(QStringLiteral("方案%1.numshrink.json").arg(slot + 1));
}

QString SchemeFolder::OpenPath(OpenChoice choice) const {
  const QDir dir(folder_.path());
  switch (choice.kind) {
    case OpenKind::kSlot:
      return SlotPath(choice.which);
    case OpenKind::kGood:
      return dir.filePath(QString::fromUtf8(kGoodSchemes[choice.which].file_name));
    case OpenKind::kRefused:
      return dir.filePath(QString::fromUtf8(kRefusedFiles[choice.which].file_name));
    case OpenKind::kMissing:
      // This file is never written, so an open of it finds nothing.
      return dir.filePath(QStringLiteral("不存在.numshrink.json"));
    case OpenKind::kFolder:
      return dir.filePath(QStringLiteral("目录.numshrink.json"));
    case OpenKind::kCancel:
      break;
  }
  return {};
}

QString SchemeFolder::SavePath(SaveChoice choice) const {
  const QDir dir(folder_.path());
  switch (choice.kind) {
    case SaveKind::kSlot:
      return SlotPath(choice.slot);
    case SaveKind::kMissingFolder:
      // The subfolder is never created, so this save has no folder to write into.
      return dir.filePath(QStringLiteral("没有的文件夹/方案.numshrink.json"));
    case SaveKind::kFolder:
      return dir.filePath(QStringLiteral("目录.numshrink.json"));
    case SaveKind::kCancel:
      break;
  }
  return {};
}

}  // namespace shrink::monkey
