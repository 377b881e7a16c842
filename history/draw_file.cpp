#include "history/draw_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

#include "filters/box_limits.h"
#include "history/gbk_text.h"
#include "numbers/read_at_most.h"
#include "numbers/system_reason.h"
#include "numbers/utf8.h"

namespace shrink {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWideComma = "\xEF\xBC\x8C";  // "，"

// A line's fields as far as a draw reads them: the 期号, a date, and a number
// of five one-digit fields at most. What follows is never looked at.
constexpr std::size_t kFieldsRead = 7;

struct Fields {
  std::array<std::string_view, kFieldsRead> field;
  std::size_t count = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the comma or tab at the start of `text`, or 0.
std::size_t SeparatorAt(std::string_view text) {
  if (text.empty()) return 0;
  if (text.front() == ',' || text.front() == '\t') return 1;
  return text.substr(0, kWideComma.size()) == kWideComma ? kWideComma.size() : 0;
}

// Fields are parted by a comma ("，" too) or a tab with any spaces around it,
// or by a run of spaces alone: "8, 1 ,6", "8\t1\t6" and "8  1 6" are three
// fields, "偶,,52426" holds an empty one. The line's own leading and trailing
// spaces and tabs part nothing.
Fields SplitFields(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  Fields fields;
  std::size_t at = 0;
  while (fields.count < kFieldsRead) {
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && SeparatorAt(line.substr(at)) == 0) ++at;
    fields.field[fields.count++] = line.substr(start, at - start);
    if (at == line.size()) break;
    while (at < line.size() && line[at] == ' ') ++at;
    if (const std::size_t separator = SeparatorAt(line.substr(at)); separator > 0) {
      at += separator;
      while (at < line.size() && line[at] == ' ') ++at;
    }
  }
  return fields;
}

bool IsIssue(std::string_view field) {
  return field.size() >= 4 && field.size() <= 12 && AllDigits(field);
}

// YYYY-M-D with "-", "/" or "." twice, the month and day of one or two
// digits, anything glued after the day ("2024-06-02(日)").
bool IsDate(std::string_view field) {
  if (field.size() < 8 || !AllDigits(field.substr(0, 4))) return false;
  const char separator = field[4];
  if (separator != '-' && separator != '/' && separator != '.') return false;
  std::size_t at = 5;
  while (at < field.size() && at < 7 && IsDigit(field[at])) ++at;
  if (at == 5 || at == field.size() || field[at] != separator) return false;
  return at + 1 < field.size() && IsDigit(field[at + 1]);
}

// A number read from a line, when `read`: its digits, as many as the width
// it was read with.
struct Number {
  std::array<char, 5> digits{};
  bool read = false;
};

// The number of `width` digits starting at field `start`: one field of
// exactly that many digits, or that many fields of one digit each.
Number NumberAt(const Fields& fields, std::size_t start, int width) {
  const auto size = static_cast<std::size_t>(width);
  Number number;
  if (start >= fields.count) return number;
  if (fields.field[start].size() == size && AllDigits(fields.field[start])) {
    std::copy(fields.field[start].begin(), fields.field[start].end(), number.digits.begin());
    number.read = true;
    return number;
  }
  if (start + size > fields.count) return number;
  for (std::size_t i = 0; i < size; ++i) {
    const std::string_view field = fields.field[start + i];
    if (field.size() != 1 || !IsDigit(field.front())) return number;
    number.digits[i] = field.front();
  }
  number.read = true;
  return number;
}

std::uint64_t IssueValue(std::string_view issue) {
  std::uint64_t value = 0;
  for (const char c : issue) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value;
}

// A non-blank line and what it reads as, with either width.
struct ReadLine {
  std::size_t line;
  std::string_view text;
  std::string_view issue;  // empty when the line does not start with a 期号
  std::uint64_t issue_value = 0;
  Number three;
  Number five;

  [[nodiscard]] const Number& With(int width) const { return width == 5 ? five : three; }
};

ReadLine Read(std::size_t line, std::string_view text) {
  ReadLine read{line, text, {}, 0, {}, {}};
  const Fields fields = SplitFields(text);
  if (!IsIssue(fields.field[0])) return read;
  read.issue = fields.field[0];
  read.issue_value = IssueValue(read.issue);
  const std::size_t number = fields.count > 1 && IsDate(fields.field[1]) ? 2 : 1;
  read.three = NumberAt(fields, number, 3);
  read.five = NumberAt(fields, number, 5);
  return read;
}

// Every non-blank line of `text`, whose lines end in LF, CRLF or CR.
std::vector<ReadLine> ReadLines(std::string_view text) {
  std::vector<ReadLine> lines;
  // As many as the line ends, counted once for CRLF, so the lines are not
  // moved as they come.
  const auto line_feeds = std::count(text.begin(), text.end(), '\n');
  lines.reserve(static_cast<std::size_t>(
      1 + (line_feeds > 0 ? line_feeds : std::count(text.begin(), text.end(), '\r'))));
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (!std::all_of(line.begin(), line.end(), IsBlank)) lines.push_back(Read(number, line));
    if (end == std::string_view::npos) break;
    text.remove_prefix(text.substr(end, 2) == "\r\n" ? end + 2 : end + 1);
  }
  return lines;
}

std::string NoDrawMessage(const std::string& name, int width) {
  return name + "：没有" + (width == 0 ? "" : " " + std::to_string(width) + " 位号码的") +
         "开奖号码行。每期一行：期号（4 到 12 位数字），可有日期（2024-06-02），然后是号码"
         "（816 或 8,1,6）";
}

void Skip(DrawFile& file, std::size_t line, std::string_view text) {
  ++file.skipped;
  if (file.first_skipped_line == 0 || line < file.first_skipped_line) {
    file.first_skipped_line = line;
    file.first_skipped_text = std::string(text);
  }
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

DrawFile ParseDraws(std::string_view bytes, std::string_view file_name, int width) {
  if (width != 0 && width != 3 && width != 5) {
    throw std::invalid_argument("a draw's width is 3 or 5");
  }
  const std::string name = TextAsUtf8(file_name);
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  // Most files are UTF-8, read where they lie; only GBK is decoded.
  std::string decoded;
  std::string_view text = bytes;
  if (FirstInvalidUtf8(bytes) != std::string_view::npos) {
    decoded = GbkToUtf8(bytes);
    text = decoded;
  }
  const std::vector<ReadLine> lines = ReadLines(text);

  DrawFile file;
  file.width = width;
  if (width == 0) {
    bool any = false;
    bool all_five = true;
    for (const ReadLine& line : lines) {
      if (!line.three.read && !line.five.read) continue;
      any = true;
      all_five = all_five && line.five.read;
    }
    file.width = any && all_five ? 5 : 3;
  }

  std::vector<const ReadLine*> taken;
  taken.reserve(lines.size());
  for (const ReadLine& line : lines) {
    if (line.With(file.width).read) {
      taken.push_back(&line);
    } else {
      Skip(file, line.line, line.text);
    }
  }
  if (taken.empty()) throw DrawFileError(NoDrawMessage(name, width));

  // Stable, so that of one 期号's lines the first in the file comes first.
  std::stable_sort(taken.begin(), taken.end(), [](const ReadLine* a, const ReadLine* b) {
    return a->issue_value < b->issue_value;
  });
  file.draws.reserve(taken.size());
  for (const ReadLine* line : taken) {
    const std::string_view digits(line->With(file.width).digits.data(),
                                  static_cast<std::size_t>(file.width));
    if (file.draws.empty() || file.draws.back().issue_value != line->issue_value) {
      file.draws.push_back(
          Draw{std::string(line->issue), line->issue_value, std::string(digits), line->line});
      continue;
    }
    const Draw& first = file.draws.back();
    if (first.digits != digits) {
      throw DrawFileError(name + "：期号 " + first.issue + " 有两个号码：第 " +
                          std::to_string(first.line) + " 行是 " + first.digits + "，第 " +
                          std::to_string(line->line) + " 行是 " + std::string(digits));
    }
    Skip(file, line->line, line->text);
  }
  return file;
}

std::size_t DrawFileByteLimit() { return BoxByteLimit(BoxKind::kList); }

std::string DrawFileTooLongMessage(std::string_view file_name) {
  return std::string(file_name) + "：超过 " + std::to_string(DrawFileByteLimit()) + " 字节，" +
         std::string(kDrawFileTooLong);
}

DrawFile LoadDrawFile(const std::filesystem::path& file, int width) {
  const std::string name = TextAsUtf8(file.string());
  const auto cannot_read = [&name](int error) {
    return DrawFileError("无法读取开奖数据文件 " + name + "：" + SystemReason(error));
  };
  const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) throw cannot_read(errno);
  const std::optional<std::string> bytes =
      ReadAtMost(DrawFileByteLimit(), [&stream](char* buffer, std::size_t size) {
        return std::fread(buffer, 1, size, stream.get());
      });
  if (!bytes) {
    throw DrawFileError(DrawFileTooLongMessage(name));
  }
  // A folder opens and fails only on reading.
  if (std::ferror(stream.get())) throw cannot_read(errno);
  return ParseDraws(*bytes, file.string(), width);
}

int DrawMember(const Draw& draw, int member_width) {
  int member = 0;
  const std::string_view digits = draw.digits;
  for (const char c : digits.substr(digits.size() - static_cast<std::size_t>(member_width))) {
    member = member * 10 + (c - '0');
  }
  return member;
}

}  // namespace shrink
