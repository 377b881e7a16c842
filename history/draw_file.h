// Draw files (开奖数据): the published results of a lottery as players keep
// them, one draw a line, in any of the shapes such files come in (a 期号,
// maybe a date, the number as one field or as one field a digit, and columns
// of anything after it). One reader serves the command line, the windows and
// the page; the history conditions and the backtest read what it gives.
//
// A header before the draws that names the number's columns (百/十/个,
// 万/千/百/十/个, 第1位…, 开奖号码1…, n1…, pos_1…, red_1…, or one 开奖号/号码
// column) says where the number is, and nothing else on a line is read as
// it. Without such a header the number is the field after the 期号 (or after
// its date). A 期号 may be written 第2025189期; a year of two digits names
// the same draw as of four (see IssueValue).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shrink {

struct Draw {
  std::string issue;          // the 期号 as the file writes it ("2024144", "04001")
  std::uint64_t issue_value;  // IssueValue(issue): the draws' order
  std::string digits;         // the number's W digits, as drawn ("073", "92882")
  std::size_t line;           // where the file has it, counted from 1
};

struct DrawFile {
  int width = 3;            // W: 3 (3D, 排列三) or 5 (排列五, 时时彩)
  std::vector<Draw> draws;  // ascending by 期号: oldest first
  bool header = false;      // a line before the draws named the columns; no skipped line
  std::size_t skipped = 0;  // non-blank lines that are no draw of width W, repeats included
  std::size_t first_skipped_line = 0;  // 0 when none was skipped
  std::string first_skipped_text;      // that line as UTF-8, without its line end
};

// A draw file refused: no draw line, one 期号 with two numbers, a file too
// large or unreadable. what() names the file and the reason in Chinese.
class DrawFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The order of draws by a 期号's digits: the number they write, except that
// a year written with two digits names the draw it names with four, since
// a file may change from one to the other (排列三's 2026258 then 26259).
// So yyNNN and yNNN (4001: a year of the 2000s) are 20yyNNN and 200yNNN, and
// 时时彩's yymmddNNN is 20yymmddNNN. Other widths are left as they are:
// eight and ten digits are as often yyyymmdd and yyyymmddNN as a short year.
[[nodiscard]] std::uint64_t IssueValue(std::string_view issue);

// Reads the draws in `bytes` (UTF-8 with or without a BOM, UTF-16 with its
// BOM, otherwise GBK).
// `width` 0 lets the file decide W; 3 or 5 sets it. `file_name` is for
// messages only. Throws DrawFileError.
[[nodiscard]] DrawFile ParseDraws(std::string_view bytes, std::string_view file_name,
                                  int width = 0);

// The most bytes a draw file may take, those of a full list box: a longer one
// is refused as soon as the bytes read pass it. Draw files are far smaller
// (every draw since 2004 with a dozen columns is under a megabyte).
[[nodiscard]] std::size_t DrawFileByteLimit();

// Why a file past that limit is refused, after its name and the limit.
inline constexpr std::string_view kDrawFileTooLong = "不像开奖数据文件";

// The whole refusal of a draw file past that limit, naming it: what the
// desktop says on opening it and the page says before reading it.
[[nodiscard]] std::string DrawFileTooLongMessage(std::string_view file_name);

// Reads the file through the one bounded read, with a box's byte limit, and
// parses it. Throws DrawFileError.
[[nodiscard]] DrawFile LoadDrawFile(const std::filesystem::path& file, int width = 0);

// The draw's member for a panel of `member_width` (3: 后三, 2: 后二): its last
// member_width digits as a number, 0-999 or 0-99.
[[nodiscard]] int DrawMember(const Draw& draw, int member_width);

}  // namespace shrink
