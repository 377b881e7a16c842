// The scheme files (方案) the driver saves and opens, in a folder of its own:
// three slots it saves into and opens again, two schemes written here by
// hand, files the program must refuse, and places a save cannot write to.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <span>
#include <string_view>

namespace shrink::monkey {

inline constexpr int kSchemeSlots = 3;

struct KeyText {
  const char* key;
  const char* text;  // as the box reads it: a line break is "\r\n"
};

// A scheme written by hand, with the texts a load must show.
struct GoodScheme {
  const char* file_name;
  std::string_view json;
  bool holds_last_three;
  std::span<const KeyText> last_three;
  bool holds_last_two;
  std::span<const KeyText> last_two;
  // The last-three panel's tolerance: ticked keys, min, max.
  std::span<const char* const> ticked;
  int min;
  int max;
};

// A file the program must refuse as a whole.
struct RefusedFile {
  const char* file_name;
  std::string_view bytes;
};

std::span<const GoodScheme> GoodSchemes();
std::span<const RefusedFile> RefusedFiles();

// What an open asks for, by the action's index: a slot, a good scheme, a
// refused file, a file that is not there, a folder, or nothing (cancel).
enum class OpenKind { kSlot, kGood, kRefused, kMissing, kFolder, kCancel };
struct OpenChoice {
  OpenKind kind;
  int which;  // the slot, or the entry of GoodSchemes() / RefusedFiles()
};
[[nodiscard]] int OpenChoiceCount();
[[nodiscard]] OpenChoice OpenChoiceAt(int index);

// Where a save writes, by the action's index: a slot, a file in a folder
// that does not exist, a path that is a folder, or nothing (cancel).
enum class SaveKind { kSlot, kMissingFolder, kFolder, kCancel };
struct SaveChoice {
  SaveKind kind;
  int slot;
};
[[nodiscard]] int SaveChoiceCount();
[[nodiscard]] SaveChoice SaveChoiceAt(int index);

// The folder, made and filled when constructed, removed when destroyed.
class SchemeFolder {
 public:
  SchemeFolder();

  [[nodiscard]] bool IsValid() const { return folder_.isValid(); }
  [[nodiscard]] QString SlotPath(int slot) const;
  // The path an open of `choice` asks for; empty for kCancel.
  [[nodiscard]] QString OpenPath(OpenChoice choice) const;
  // The path a save to `choice` gives; empty for kCancel.
  [[nodiscard]] QString SavePath(SaveChoice choice) const;

 private:
  QTemporaryDir folder_;
};

}  // namespace shrink::monkey
