// Scheme files (方案): the condition texts of one or both panels and, per
// panel, optionally the tolerance settings, as UTF-8 JSON:
//   {"format": "numshrink-scheme", "version": 1, "name": "...",
//    "last_three": {"定胆码": "123", ...}, "last_two": {...},
//    "tolerance": {"last_three": {"conditions": [...], "min": 0, "max": 1}}}
// "version" is 2 when a panel holds a value set (更多条件) or a history
// condition (历史条件), else 1.
// The windows and the command line share this one reader and writer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/condition_analysis.h"
#include "filters/panels.h"

namespace shrink {

struct PanelScheme {
  ConditionTexts texts;  // only filled boxes; values read as the box reads them
  std::optional<ToleranceSettings> tolerance;

  friend bool operator==(const PanelScheme&, const PanelScheme&) = default;
};

struct Scheme {
  std::string name;  // may be empty
  // By panel name ("last_three", "last_two"); a panel the scheme does not hold
  // is absent.
  std::map<std::string, PanelScheme, std::less<>> panels;

  friend bool operator==(const Scheme&, const Scheme&) = default;
};

// The most bytes a scheme file may take; a longer one is refused unread. No
// scheme this program takes comes near it: nine list boxes full, every
// character written as a six-byte escape, are 432,000,000 bytes.
inline constexpr std::size_t kSchemeFileByteLimit = 512 * 1024 * 1024;

// A scheme refused, or a file that cannot be read or written; what() names
// the file and the key or the place, in words a user understands.
class SchemeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether `bytes` are meant as a scheme rather than as draws (开奖数据): a
// scheme is a JSON object, and no line of a draw file starts with "{". Told
// by content, so a file dropped or given on the command line opens as what
// it is whatever its name.
[[nodiscard]] bool LooksLikeScheme(std::string_view bytes);

// Reads a scheme from the bytes of `file_name` (used in messages only).
// Throws SchemeError for anything it does not take as it stands.
[[nodiscard]] Scheme ParseScheme(std::string_view bytes, std::string_view file_name);
// The scheme as JSON: keys in run order, empty boxes omitted, indented by two
// spaces, UTF-8 unescaped, a final line break. Throws SchemeError for a
// scheme that ParseScheme would refuse, so that no such file is ever written.
[[nodiscard]] std::string FormatScheme(const Scheme& scheme);

// Reads and parses the file. Throws SchemeError.
[[nodiscard]] Scheme LoadSchemeFile(const std::filesystem::path& file);
// Writes the scheme atomically: a new file beside it, written, flushed to the
// disk and closed, then renamed over it, so the earlier file stays exactly as
// it was on any failure and no half-written scheme is ever seen under its
// name. An existing file's permissions are kept. A symbolic link is saved
// through: the file it leads to is replaced, in its own folder, and the link
// stays. Throws SchemeError naming the file and the reason.
void SaveSchemeFile(const std::filesystem::path& file, const Scheme& scheme);

}  // namespace shrink
