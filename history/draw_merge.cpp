/*
 * Merges two draw files, each ascending by issue_value, in one pass with two cursors, keeping
 * held's copy of any 期号 both give; the merged draws can be turned back into file text, and the
 * counts into a note.
 */
#include "history/draw_merge.h"

#include <vector>

#include "history/gbk_text.h"

namespace shrink {

MergedDraws MergeDraws(const DrawFile& held, const DrawFile& more, std::string_view more_name) {
  const std::string name = TextAsUtf8(more_name);
  if (more.width != held.width) {
    throw DrawFileError(name + "是 " + std::to_string(more.width) + " 位号码，载入的开奖数据是 " +
                        std::to_string(held.width) + " 位：不能合在一起");
  }
  MergedDraws merged;
  merged.file.width = held.width;
  merged.file.skipped = held.skipped;
  merged.file.first_skipped_line = held.first_skipped_line;
  merged.file.first_skipped_text = held.first_skipped_text;
  std::vector<Draw>& draws = merged.file.draws;
  draws.reserve(held.draws.size() + more.draws.size());
  auto old = held.draws.begin();
  auto added = more.draws.begin();
  // Each step takes the smaller issue_value; equal values are the same 期号, even when written
  // differently, such as 2026258 and 26258.
  while (old != held.draws.end() || added != more.draws.end()) {
    if (added == more.draws.end() ||
        (old != held.draws.end() && old->issue_value < added->issue_value)) {
      draws.push_back(*old++);
      continue;
    }
    if (old == held.draws.end() || added->issue_value < old->issue_value) {
      draws.push_back(*added++);
      ++merged.added;
      continue;
    }
    // The throw leaves the loop, so the partly built result is dropped and `held` is untouched.
    if (old->digits != added->digits) {
      throw DrawFileError(name + "：期号 " + added->issue + " 的号码是 " + added->digits +
                          "，载入的开奖数据中 " + old->issue + " 期是 " + old->digits +
                          "：没有合并");
    }
    // The held copy is kept, so its issue text and line number win over those of `more`.
    draws.push_back(*old++);
    ++added;
    ++merged.repeated;
  }
  return merged;
}

std::string DrawsText(const DrawFile& file) {
  std::string text;
  // The estimate is the first draw's line length times the count; the 2 is the space and the
  // newline.
  text.reserve(file.draws.size() * (file.draws.empty() ? 0
                                                       : file.draws.front().issue.size() +
                                                             file.draws.front().digits.size() + 2));
  for (const Draw& draw : file.draws) {
    text += draw.issue;
    text += ' ';
    text += draw.digits;
    text += '\n';
  }
  return text;
}

std::string MergeNote(const MergedDraws& merged, std::string_view more_name) {
  return TextAsUtf8(more_name) + "：新增 " + std::to_string(merged.added) + " 期，已有 " +
         std::to_string(merged.repeated) + " 期";
}

}  // namespace shrink
