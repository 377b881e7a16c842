#include "history/draw_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "history/gbk_text.h"
#include "history/utf16_text.h"
#include "numbers/read_at_most.h"
#include "numbers/read_limits.h"
#include "numbers/system_reason.h"
#include "numbers/utf8.h"

namespace shrink {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr std::string_view kWideComma = "\xEF\xBC\x8C";  // "，"

// A 期号 as a web page writes it: "第2025189期", "第 2025189 期".
constexpr std::string_view kIssueBefore = "第";
constexpr std::string_view kIssueAfter = "期";

// The most digits a number has, and the fields a 期号 may take ("第", its
// digits, "期").
constexpr std::size_t kMostDigits = 5;
constexpr std::size_t kIssueFields = 3;

// What a header may call the columns. Each name is matched whole, ASCII in
// any case. The places, highest first, with or without "位" after them:
constexpr std::array<std::string_view, kMostDigits> kPlaces = {"万", "千", "百", "十", "个"};
// The names of one column a digit, before the digit's number from 1
// ("开奖号码1", "n1", "pos_1", "red_1", "第1位"):
constexpr std::array<std::string_view, 10> kNumberedDigits = {
    "开奖号码", "开奖号", "号码", "奖号", "第", "n", "num", "pos", "red", "ball"};
// The numbers a numbered name may have, in digits or in words:
constexpr std::array<std::string_view, kMostDigits> kDigitWords = {"一", "二", "三", "四", "五"};
// The names of the column of the whole number:
constexpr std::array<std::string_view, 6> kNumberNames = {"开奖号码", "开奖号",   "号码",
                                                          "奖号",     "中奖号码", "number"};
// The names of the 期号's column, which make a line a header even when it
// names no number column:
constexpr std::array<std::string_view, 8> kIssueNames = {"期号",  "期数", "期次",   "开奖期号",
                                                         "issue", "seq",  "period", "qihao"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), text) != names.end();
}

// The length of the comma or tab at the start of `text`, or 0.
std::size_t SeparatorAt(std::string_view text) {
  if (text.empty()) return 0;
  if (text.front() == ',' || text.front() == '\t') return 1;
  return text.substr(0, kWideComma.size()) == kWideComma ? kWideComma.size() : 0;
}

// A line's fields, one buffer for every line of a file.
using Fields = std::vector<std::string_view>;

// The first `most` fields of `line` into `fields`. Fields are parted by a
// comma ("，" too) or a tab with any spaces around it, or by a run of spaces
// alone: "8, 1 ,6", "8\t1\t6" and "8  1 6" are three fields, "偶,,52426"
// holds an empty one. The line's own leading and trailing spaces and tabs
// part nothing.
void SplitFields(std::string_view line, std::size_t most, Fields& fields) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  fields.clear();
  std::size_t at = 0;
  while (fields.size() < most) {
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && SeparatorAt(line.substr(at)) == 0) ++at;
    fields.push_back(line.substr(start, at - start));
    if (at == line.size()) break;
    while (at < line.size() && line[at] == ' ') ++at;
    if (const std::size_t separator = SeparatorAt(line.substr(at)); separator > 0) {
      at += separator;
      while (at < line.size() && line[at] == ' ') ++at;
    }
  }
}

bool IsIssue(std::string_view field) {
  return field.size() >= 4 && field.size() <= 12 && AllDigits(field);
}

// A line's 期号: its digits, and the last field it takes, from which the
// fields after it are counted.
struct Issue {
  std::string_view digits;
  std::size_t last = 0;
};

// The 期号 the line starts with: digits alone, or written 第…期 with or
// without spaces.
std::optional<Issue> IssueOf(const Fields& fields) {
  std::size_t at = fields.size() > 1 && fields[0] == kIssueBefore ? 1 : 0;
  std::string_view digits = fields[at];
  if (at == 0 && StartsWith(digits, kIssueBefore)) digits.remove_prefix(kIssueBefore.size());
  const bool closed = EndsWith(digits, kIssueAfter);
  if (closed) digits.remove_suffix(kIssueAfter.size());
  if (!IsIssue(digits)) return std::nullopt;
  if (!closed && at + 1 < fields.size() && fields[at + 1] == kIssueAfter) ++at;
  return Issue{digits, at};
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

// Where a header says the number is, each column counted from the 期号's
// (1 is the column after it).
struct Columns {
  std::array<std::size_t, kMostDigits> digits{};  // one column a digit, highest first
  std::size_t digit_count = 0;                    // 0, 3 or 5
  std::size_t whole = 0;                          // the whole number's; 0: none

  [[nodiscard]] bool Named() const { return digit_count > 0 || whole > 0; }

  // The fields a line is split into to reach every column, the 期号's own
  // and a whole number of one-digit fields included.
  [[nodiscard]] std::size_t FieldsRead() const {
    std::size_t last = whole + kMostDigits - 1;
    for (std::size_t i = 0; i < digit_count; ++i) last = std::max(last, digits[i]);
    return kIssueFields + last;
  }
};

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The digit a header's `name` is the column of: its place (0 for 万 to 4
// for 个) in `places`, or its number from 1 (0 for 1) in `numbered`.
void NameDigitColumn(std::string_view name, std::size_t column,
                     std::array<std::size_t, kMostDigits>& places,
                     std::array<std::size_t, kMostDigits>& numbered) {
  if (EndsWith(name, "位")) name.remove_suffix(std::string_view("位").size());
  for (std::size_t place = 0; place < kPlaces.size(); ++place) {
    if (name == kPlaces[place]) places[place] = column;
  }
  for (const std::string_view prefix : kNumberedDigits) {
    if (!StartsWith(name, prefix)) continue;
    std::string_view number = name.substr(prefix.size());
    if (!number.empty() && (number.front() == '_' || number.front() == '-')) {
      number.remove_prefix(1);
    }
    for (std::size_t digit = 0; digit < kMostDigits; ++digit) {
      if (number == std::string(1, static_cast<char>('1' + digit)) ||
          number == kDigitWords[digit]) {
        numbered[digit] = column;
      }
    }
  }
}

// The columns a header line names, when `fields` are one: a field names the
// 期号's column or the number's. The places 百, 十, 个 (万 and 千 too) or
// the columns numbered 1 to 3 (or to 5) name a digit each; a 开奖号/号码
// column names the whole number.
std::optional<Columns> HeaderColumns(const Fields& fields) {
  bool named = false;
  std::array<std::size_t, kMostDigits> places{};
  std::array<std::size_t, kMostDigits> numbered{};
  Columns columns;
  for (std::size_t column = 0; column < fields.size(); ++column) {
    const std::string name = AsciiLower(fields[column]);
    if (IsOneOf(name, kIssueNames)) named = true;
    // The 期号's own column names no part of the number.
    if (column == 0) continue;
    if (IsOneOf(name, kNumberNames) && columns.whole == 0) columns.whole = column;
    NameDigitColumn(name, column, places, numbered);
  }
  const auto all_named = [](const auto& named_columns, std::size_t from, std::size_t to) {
    return std::all_of(named_columns.begin() + static_cast<std::ptrdiff_t>(from),
                       named_columns.begin() + static_cast<std::ptrdiff_t>(to),
                       [](std::size_t column) { return column > 0; });
  };
  if (all_named(places, 0, 5)) {
    columns.digits = places;
    columns.digit_count = 5;
  } else if (all_named(places, 2, 5)) {
    std::copy(places.begin() + 2, places.end(), columns.digits.begin());
    columns.digit_count = 3;
  } else if (all_named(numbered, 0, 5)) {
    columns.digits = numbered;
    columns.digit_count = 5;
  } else if (all_named(numbered, 0, 3) && numbered[3] == 0) {
    columns.digits = numbered;
    columns.digit_count = 3;
  }
  if (!named && !columns.Named()) return std::nullopt;
  return columns;
}

// A number read from a line, when `read`: its digits, as many as the width
// it was read with.
struct Number {
  std::array<char, kMostDigits> digits{};
  bool read = false;
};

// The number of `width` digits starting at field `start`: one field of
// exactly that many digits, or that many fields of one digit each.
Number NumberAt(const Fields& fields, std::size_t start, int width) {
  const auto size = static_cast<std::size_t>(width);
  Number number;
  if (start >= fields.size()) return number;
  if (fields[start].size() == size && AllDigits(fields[start])) {
    std::copy(fields[start].begin(), fields[start].end(), number.digits.begin());
    number.read = true;
    return number;
  }
  if (start + size > fields.size()) return number;
  for (std::size_t i = 0; i < size; ++i) {
    const std::string_view field = fields[start + i];
    if (field.size() != 1 || !IsDigit(field.front())) return number;
    number.digits[i] = field.front();
  }
  number.read = true;
  return number;
}

// The number of `width` digits in the columns a header names a digit each,
// counted from field `issue`: the first `width` of them.
Number DigitsAt(const Fields& fields, std::size_t issue, const Columns& columns, int width) {
  Number number;
  if (columns.digit_count < static_cast<std::size_t>(width)) return number;
  for (std::size_t i = 0; i < static_cast<std::size_t>(width); ++i) {
    const std::size_t at = issue + columns.digits[i];
    if (at >= fields.size() || fields[at].size() != 1 || !IsDigit(fields[at].front())) {
      return number;
    }
    number.digits[i] = fields[at].front();
  }
  number.read = true;
  return number;
}

// A line that starts with a 期号 and holds a number of either width. One is
// kept for every draw line until the width is known, so it holds places in
// the text rather than views: 40 bytes, not 64.
struct Candidate {
  std::uint64_t issue_value;
  std::uint32_t line;
  std::uint32_t text_at;  // the line, for when it is skipped
  std::uint32_t text_size;
  std::uint32_t issue_at;  // the 期号's digits
  std::uint8_t issue_size;
  Number three;
  Number five;

  [[nodiscard]] const Number& With(int width) const { return width == 5 ? five : three; }
};

// What a line after the 期号 reads as: from the columns a header names,
// or else from the field after the 期号 (or after its date).
void ReadNumbers(const Fields& fields, std::size_t issue, const Columns& columns, Candidate& read) {
  if (!columns.Named()) {
    const std::size_t start = issue + 1 < fields.size() && IsDate(fields[issue + 1]) ? 2 : 1;
    read.three = NumberAt(fields, issue + start, 3);
    read.five = NumberAt(fields, issue + start, 5);
    return;
  }
  read.three = DigitsAt(fields, issue, columns, 3);
  read.five = DigitsAt(fields, issue, columns, 5);
  if (columns.whole > 0) {
    if (columns.digit_count == 0) read.three = NumberAt(fields, issue + columns.whole, 3);
    if (columns.digit_count < 5) read.five = NumberAt(fields, issue + columns.whole, 5);
  }
}

// The text of `bytes`: UTF-8 where they lie (most files are); decoded into
// `decoded` when they are UTF-16 (with its byte-order mark) or GBK.
std::string_view TextOf(std::string_view bytes, std::string& decoded) {
  if (StartsWith(bytes, kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (StartsWith(bytes, kUtf16LittleEndianMark) || StartsWith(bytes, kUtf16BigEndianMark)) {
    decoded = Utf16ToUtf8(bytes.substr(2), StartsWith(bytes, kUtf16BigEndianMark));
    return decoded;
  }
  if (FirstInvalidUtf8(bytes) == std::string_view::npos) return bytes;
  decoded = GbkToUtf8(bytes);
  return decoded;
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

std::uint64_t IssueValue(std::string_view issue) {
  std::uint64_t value = 0;
  for (const char c : issue) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  switch (issue.size()) {
    case 4:  // yNNN
    case 5:  // yyNNN
      return 2'000'000 + value;
    case 9:  // yymmddNNN
      return 20'000'000'000 + value;
    default:
      return value;
  }
}

DrawFile ParseDraws(std::string_view bytes, std::string_view file_name, int width) {
  if (width != 0 && width != 3 && width != 5) {
    throw std::invalid_argument("a draw's width is 3 or 5");
  }
  const std::string name = TextAsUtf8(file_name);
  std::string decoded;
  const std::string_view whole = TextOf(bytes, decoded);
  if (whole.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw DrawFileError(name + "：超过 " +
                        std::to_string(std::numeric_limits<std::uint32_t>::max()) + " 字节，" +
                        std::string(kDrawFileTooLong));
  }
  const auto at = [whole](std::string_view part) {
    return static_cast<std::uint32_t>(part.data() - whole.data());
  };
  const auto text_of = [whole](const Candidate& candidate) {
    return whole.substr(candidate.text_at, candidate.text_size);
  };
  std::string_view text = whole;

  // One pass over the lines keeps only those that hold a draw of either
  // width; any other is counted as it comes, so a file of junk costs no
  // memory past its own.
  DrawFile file;
  file.width = width;
  Columns columns;
  bool issue_seen = false;
  Fields fields;
  std::vector<Candidate> candidates;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
      text = {};
    } else {
      text.remove_prefix(text.substr(end, 2) == "\r\n" ? end + 2 : end + 1);
    }
    if (std::all_of(line.begin(), line.end(), IsBlank)) continue;
    SplitFields(line, columns.Named() ? columns.FieldsRead() : kIssueFields + 1 + kMostDigits,
                fields);
    const std::optional<Issue> issue = IssueOf(fields);
    if (!issue && !issue_seen && !file.header) {
      // The header is read whole: its columns may lie far to the right.
      SplitFields(line, std::numeric_limits<std::size_t>::max(), fields);
      if (const std::optional<Columns> named = HeaderColumns(fields)) {
        file.header = true;
        columns = *named;
        continue;
      }
    }
    if (!issue) {
      Skip(file, number, line);
      continue;
    }
    issue_seen = true;
    Candidate read{IssueValue(issue->digits),
                   static_cast<std::uint32_t>(number),
                   at(line),
                   static_cast<std::uint32_t>(line.size()),
                   at(issue->digits),
                   static_cast<std::uint8_t>(issue->digits.size()),
                   {},
                   {}};
    ReadNumbers(fields, issue->last, columns, read);
    if (read.three.read || read.five.read) {
      candidates.push_back(read);
    } else {
      Skip(file, number, line);
    }
  }

  if (width == 0) {
    const bool all_five =
        std::all_of(candidates.begin(), candidates.end(),
                    [](const Candidate& candidate) { return candidate.five.read; });
    file.width = !candidates.empty() && all_five ? 5 : 3;
  }
  const auto wrong_width = std::remove_if(candidates.begin(), candidates.end(),
                                          [&file, &text_of](const Candidate& candidate) {
                                            if (candidate.With(file.width).read) return false;
                                            Skip(file, candidate.line, text_of(candidate));
                                            return true;
                                          });
  candidates.erase(wrong_width, candidates.end());
  if (candidates.empty()) throw DrawFileError(NoDrawMessage(name, width));

  // Of one draw's lines the first in the file comes first, and stays.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.issue_value != b.issue_value ? a.issue_value < b.issue_value : a.line < b.line;
  });
  file.draws.reserve(candidates.size());
  for (const Candidate& candidate : candidates) {
    const std::string_view digits(candidate.With(file.width).digits.data(),
                                  static_cast<std::size_t>(file.width));
    if (file.draws.empty() || file.draws.back().issue_value != candidate.issue_value) {
      file.draws.push_back(Draw{std::string(whole.substr(candidate.issue_at, candidate.issue_size)),
                                candidate.issue_value, std::string(digits), candidate.line});
      continue;
    }
    const Draw& first = file.draws.back();
    if (first.digits != digits) {
      throw DrawFileError(name + "：期号 " + first.issue + " 有两个号码：第 " +
                          std::to_string(first.line) + " 行是 " + first.digits + "，第 " +
                          std::to_string(candidate.line) + " 行是 " + std::string(digits));
    }
    Skip(file, candidate.line, text_of(candidate));
  }
  return file;
}

std::size_t DrawFileByteLimit() { return Utf8ByteLimit(kListBoxCharacterLimit); }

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
