// Draws added to the draws held: a paste of today's draw, or of a page of
// recent ones, joins the file loaded instead of replacing it. One draw given
// by both counts once, as a repeated line in one file does.
#pragma once

#include <cstddef>
#include <string>

#include "history/draw_file.h"

namespace shrink {

struct MergedDraws {
  DrawFile file;             // the draws held and the new ones, oldest first
  std::size_t added = 0;     // draws that were not held before
  std::size_t repeated = 0;  // draws that were held already, with the same number
};

// `held` with the draws of `more` added, merged by 期号 as a file's lines are
// (Draw::issue_value). The result keeps `held`'s width and its skipped lines.
// Throws DrawFileError, naming `more_name`, when `more` is of another width or
// gives a held 期号 another number; nothing is merged then.
[[nodiscard]] MergedDraws MergeDraws(const DrawFile& held, const DrawFile& more,
                                     std::string_view more_name);

// The draws as a draw file's text, one "期号 号码" line each, which ParseDraws
// reads back as the same draws: how merged draws are kept between visits.
[[nodiscard]] std::string DrawsText(const DrawFile& file);

// "粘贴的开奖数据：新增 1 期，已有 2 期": what a merge did, after the name of
// what was added.
[[nodiscard]] std::string MergeNote(const MergedDraws& merged, std::string_view more_name);

}  // namespace shrink
