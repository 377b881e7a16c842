// Pasted draws joined to the draws held: new ones in their place, repeated
// ones once, a conflicting or other-width paste refused whole.
#include "history/draw_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace shrink {
namespace {

// Parses under the name "draws.txt" and leaves the width to the reader.
DrawFile Read(std::string_view text) { return ParseDraws(text, "draws.txt"); }

// The draws as "期号:digits" words, oldest first.
std::string Issues(const DrawFile& file) {
  std::string text;
  for (const Draw& draw : file.draws)
    text += (text.empty() ? "" : " ") + draw.issue + ":" + draw.digits;
  return text;
}

TEST(DrawMergeTest, AddsNewDrawsInOrderAndCountsRepeatsOnce) {
  struct Case {
    const char* name;
    std::string_view held;
    std::string_view more;
    std::string_view merged;
    std::size_t added;
    std::size_t repeated;
  };
  // The overlapping page adds 2 and repeats 1, and the gap case puts 2025189 between its
  // neighbours. The last case shows a draw written in another layout still counts as a repeat.
  constexpr Case kCases[] = {
      {"today's draw after the file", "2025188 1 2 3\n2025189 4 5 6\n", "2025190 7 8 9\n",
       "2025188:123 2025189:456 2025190:789", 1, 0},
      {"a page of recent draws overlapping the file", "2025188 1 2 3\n2025189 4 5 6\n",
       "2025189 4 5 6\n2025190 7 8 9\n2025191 0 0 0\n",
       "2025188:123 2025189:456 2025190:789 2025191:000", 2, 1},
      {"a missing draw in the middle", "2025188 1 2 3\n2025190 7 8 9\n", "2025189 456\n",
       "2025188:123 2025189:456 2025190:789", 1, 0},
      {"nothing new", "2025188 1 2 3\n", "2025188,1,2,3\n", "2025188:123", 0, 1},
  };
  for (const Case& c : kCases) {
    // The third argument names the paste, and it heads the messages, as the note and the refusal
    // below show.
    const MergedDraws merged = MergeDraws(Read(c.held), Read(c.more), "粘贴的开奖数据");
    EXPECT_EQ(Issues(merged.file), c.merged) << c.name;
    EXPECT_EQ(merged.added, c.added) << c.name;
    EXPECT_EQ(merged.repeated, c.repeated) << c.name;
  }
}

// The merged file keeps the held file's skipped count and first skipped text. The note reports new
// and already held draws for the named source.
TEST(DrawMergeTest, KeepsTheHeldFilesSkippedLines) {
  const DrawFile held = Read("期号 号码 备注\n2025188 1 2 3\n");
  const MergedDraws merged = MergeDraws(held, Read("2025189 456\n"), "粘贴的开奖数据");
  EXPECT_EQ(merged.file.skipped, held.skipped);
  EXPECT_EQ(merged.file.first_skipped_text, held.first_skipped_text);
  EXPECT_EQ(MergeNote(merged, "粘贴的开奖数据"), "粘贴的开奖数据：新增 1 期，已有 0 期");
}

TEST(DrawMergeTest, RefusesAnotherNumberForAHeldDrawOrAnotherWidth) {
  const DrawFile held = Read("2025188 1 2 3\n2025189 4 5 6\n");
  try {
    (void)MergeDraws(held, Read("2025189 4 5 7\n2025190 1 1 1\n"), "粘贴的开奖数据");
    ADD_FAILURE() << "a conflicting number was merged";
  } catch (const DrawFileError& error) {
    EXPECT_EQ(
        std::string(error.what()),
        "粘贴的开奖数据：期号 2025189 的号码是 457，载入的开奖数据中 2025189 期是 456：没有合并");
  }
  // A five-digit draw pasted onto a three-digit file is refused as well.
  EXPECT_THROW((void)MergeDraws(held, Read("2025190 12345\n"), "粘贴的开奖数据"), DrawFileError);
}

TEST(DrawMergeTest, DrawsTextReadsBackAsTheSameDraws) {
  // DrawsText must write draws that parse back to the same issues, digits and width with nothing
  // skipped. This holds for a header with dates and for five-digit draws with short 期号.
  for (const std::string_view text :
       {std::string_view(
            "期号,日期,百,十,个\n2011078,2011-03-26,2,4,6\n2011079,2011-03-27,7,8,5\n"),
        std::string_view("04001 92882\n04002 10387\n")}) {
    const DrawFile file = Read(text);
    const DrawFile again = Read(DrawsText(file));
    EXPECT_EQ(Issues(again), Issues(file)) << text;
    EXPECT_EQ(again.width, file.width) << text;
    EXPECT_EQ(again.skipped, 0u) << text;
  }
}

}  // namespace
}  // namespace shrink
