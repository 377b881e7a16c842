/*
 * Runs the tool-window commands: each reads its inputs as list boxes, calls the matching tool, and
 * formats the result with its window's count label through ResultLines.
 */
#include "cli/tool_commands.h"

#include <string_view>

#include "cli/cli_error.h"
#include "cli/result_lines.h"
#include "forms/three_two_tool_form.h"
#include "numbers/count_label.h"
#include "tools/extract_last_two.h"
#include "tools/intersections.h"

namespace shrink::cli {

std::string IntersectCommand(const std::vector<std::string>& bases, int width, InputFiles& inputs) {
  std::vector<std::string> texts;
  for (const std::string& base : bases) {
    texts.push_back(inputs.ReadIntoBox(base, BoxKind::kList, "FILE"));
  }
  // The views are made only after every text is read, since a later push_back could move the
  // strings they point into.
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  // Intersection labels its count without a colon; the other two tools use the colon form.
  return ResultLines(IntersectBases(views, width), CountLabel);
}

std::string ThreeTwoCommand(const std::string& base, const std::string& twos, InputFiles& inputs) {
  const std::string three_text = inputs.ReadIntoBox(base, BoxKind::kList, "BASE");
  const std::string two_text = inputs.ReadIntoBox(twos, BoxKind::kList, "TWOS");
  return ResultLines(IntersectThreeWithTwo(three_text, two_text), CountLabelWithColon);
}

std::string ExtractCommand(const std::string& base, InputFiles& inputs) {
  const Extraction extraction = ExtractLastTwo(inputs.ReadIntoBox(base, BoxKind::kList, "BASE"));
  if (extraction.input_missing) {
    throw InputError(InputFiles::NameOf(base) + "（BASE）是空的：" + forms::kNoBaseMessage);
  }
  return ResultLines(extraction.result, CountLabelWithColon);
}

}  // namespace shrink::cli
