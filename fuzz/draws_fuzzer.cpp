// Arbitrary bytes read as a draw file, with the width its first byte picks
// (the file's own, 3 or 5). Reading either refuses them with a DrawFileError
// or gives draws; any other exception, a crash or a sanitizer report is a
// fault. What it gives holds together: draws of the width, ascending by
// 期号, each from a line of its own, the skipped lines counted and the first
// shown as UTF-8; and the draws written again one a line read back the same.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "history/draw_file.h"
#include "history/omissions.h"
#include "numbers/utf8.h"

namespace {

using shrink::Draw;
using shrink::DrawFile;
using shrink::DrawFileError;
using shrink::ParseDraws;
using shrink::fuzz::Require;
using shrink::fuzz::Shown;

constexpr int kWidths[] = {0, 3, 5};

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckDraws(std::string_view bytes, const DrawFile& file, int width) {
  const Shown input{"input", bytes};
  Require(width == 0 ? file.width == 3 || file.width == 5 : file.width == width, "ParseDraws",
          "reads another width than asked", {input});
  Require(!file.draws.empty(), "ParseDraws", "takes a file without a draw", {input});
  std::set<std::size_t> lines;
  const Draw* previous = nullptr;
  for (const Draw& draw : file.draws) {
    Require(draw.issue.size() >= 4 && draw.issue.size() <= 12 && AllDigits(draw.issue) &&
                shrink::IssueValue(draw.issue) == draw.issue_value,
            "ParseDraws", "gives a 期号 that is not one", {input, Shown{"期号", draw.issue}});
    Require(draw.digits.size() == static_cast<std::size_t>(file.width) && AllDigits(draw.digits),
            "ParseDraws", "gives a number that is not of the file's width",
            {input, Shown{"number", draw.digits}});
    Require(previous == nullptr || previous->issue_value < draw.issue_value, "ParseDraws",
            "gives draws out of order or twice", {input, Shown{"期号", draw.issue}});
    Require(draw.line >= 1 && lines.insert(draw.line).second, "ParseDraws",
            "gives two draws of one line", {input});
    const int member = shrink::DrawMember(draw, 3);
    Require(member >= 0 && member <= 999 && shrink::DrawMember(draw, 2) == member % 100,
            "DrawMember", "gives no member of the draw", {input, Shown{"number", draw.digits}});
    previous = &draw;
  }
  Require((file.skipped == 0) == (file.first_skipped_line == 0) &&
              lines.count(file.first_skipped_line) == 0,
          "ParseDraws", "shows a skipped line that is none", {input});
  Require(shrink::FirstInvalidUtf8(file.first_skipped_text) == std::string_view::npos, "ParseDraws",
          "shows a skipped line that is not UTF-8",
          {input, Shown{"shown", file.first_skipped_text}});
  for (const shrink::PlaceOmissions& place : shrink::Omissions(file.draws)) {
    for (const int since : place) {
      Require(since >= 0 && since <= static_cast<int>(file.draws.size()), "Omissions",
              "counts more draws than there are", {input});
    }
  }

  std::string written;
  for (const Draw& draw : file.draws) {
    written += draw.issue;
    for (const char digit : draw.digits) written += std::string(",") + digit;
    written += "\n";
  }
  const DrawFile again = ParseDraws(written, "written.txt", file.width);
  bool same = again.draws.size() == file.draws.size() && again.skipped == 0;
  for (std::size_t i = 0; same && i < again.draws.size(); ++i) {
    same = again.draws[i].issue == file.draws[i].issue &&
           again.draws[i].digits == file.draws[i].digits;
  }
  Require(same, "ParseDraws", "reads the draws written again as others",
          {input, Shown{"written", written}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int width = kWidths[data[0] % 3];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  DrawFile file;
  try {
    file = ParseDraws(bytes, "fuzz.txt", width);
  } catch (const DrawFileError&) {
    return 0;
  }
  CheckDraws(bytes, file, width);
  return 0;
}
