// The draw reader on small files of every shape real draw files come in,
// each worked by hand, and on the shipped example file.
#include "history/draw_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace shrink {
namespace {

using test_support::ScratchFolder;
using namespace std::string_view_literals;

// A read file in one line, to compare with a case's: the width, then each
// draw as 期号:digits@line, oldest first, then the skipped lines' count and
// the first one, then whether a header named the columns.
std::string Described(const DrawFile& file) {
  // Starts with "W" and the width the reader settled on.
  std::string text = "W" + std::to_string(file.width);
  for (const Draw& draw : file.draws) {
    text += " " + draw.issue + ":" + draw.digits + "@" + std::to_string(draw.line);
  }
  text += " | skipped " + std::to_string(file.skipped);
  // The first skipped line's number and text are added only when something was skipped, so a file
  // that reads whole ends in "skipped 0".
  if (file.skipped > 0) {
    text += ", line " + std::to_string(file.first_skipped_line) + ": " + file.first_skipped_text;
  }
  if (file.header) text += " | header";
  return text;
}

// The file with its first and last draws alone, for files too long to show.
DrawFile Ends(DrawFile file) {
  // Keeps the first and last draws, so the 2000-draw and 7313-draw files can be compared as one
  // short line. The file must hold at least one draw, since front() and back() need one.
  file.draws = {file.draws.front(), file.draws.back()};
  return file;
}

// bytes is what the reader gets and read is the expected Described text. width 0 leaves the width
// to the reader, as with no --digits; 3 or 5 forces it.
struct Case {
  const char* name;
  std::string_view bytes;
  std::string_view read;
  int width = 0;
};

// Each case is parsed under the name "draws.txt". A DrawFileError becomes a failure that names the
// case, so one refused case does not hide the others.
void CheckCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(Described(ParseDraws(c.bytes, "draws.txt", c.width)), c.read) << c.name;
    } catch (const DrawFileError& error) {
      ADD_FAILURE() << c.name << ": refused: " << error.what();
    }
  }
}

TEST(DrawFileTest, ReadsTheShapesOfRealFiles) {
  // The cases are read newest first where given so, and still come out oldest first with their own
  // line numbers: 20160604101@2 precedes 20160604102@1. In the 跨度 case, the fields after 1,4,7
  // include 12, which is two digits, so the line cannot be five one-digit fields and reads as 147.
  CheckCases({
      {"a header, a date and the number as one field",
       "期号,日期,号码\n2002001,2002-01-01,073\n2002002,2002-01-02,195\n",
       "W3 2002001:073@2 2002002:195@3 | skipped 0 | header"},
      {"a header and one column a digit", "Seq,red_1,red_2,red_3\n2004001,1,9,2\n2004002,3,1,7",
       "W3 2004001:192@2 2004002:317@3 | skipped 0 | header"},
      {"spaces, a date, CRLF", "2011078 2011-03-26 2 4 6\r\n2011079 2011-03-27 7 8 5\r\n",
       "W3 2011078:246@1 2011079:785@2 | skipped 0"},
      {"时时彩: an 11-digit 期号, five digits, newest first",
       "20160604102 2 5 0 3 6\n20160604101 9 2 8 8 2\n",
       "W5 20160604101:92882@2 20160604102:25036@1 | skipped 0"},
      {"排列五", "2004001,9,2,8,8,2\n2004002,0,0,5,0,1\n",
       "W5 2004001:92882@1 2004002:00501@2 | skipped 0"},
      {"排列五 as one field", "2004001 92882\n2004002 00501\n",
       "W5 2004001:92882@1 2004002:00501@2 | skipped 0"},
      {"跨度 and 和值 after the digits: 6 and 12 make the line no five-digit draw",
       "24144,2024-6-2,1,4,7,6,12,10076,0,TRUE,命中\n"
       "24143,2024-6-1,0,0,2,2,2,10076,0,TRUE,命中\n",
       "W3 24143:002@2 24144:147@1 | skipped 0"},
      {"a date with anything glued after the day, the number, then columns",
       "2024144,2024-06-02(日),8,1,6,816,7,15,偶,奇,偶,,,52426,2,TRUE,命中,组六,…\n",
       "W3 2024144:816@1 | skipped 0"},
      {"dates with / and .", "2004001 2004/1/1 123\n2004002\t2004.01.02\t456\n",
       "W3 2004001:123@1 2004002:456@2 | skipped 0"},
      {"commas with spaces, wide commas, tabs and runs of spaces",
       "2004001 , 1 ,2, 3\n2004002，4，5，6\n2004003\t7\t8\t9\n2004004   0  1 2\n"
       "  2004005 \t 3 4 5  \n",
       "W3 2004001:123@1 2004002:456@2 2004003:789@3 2004004:012@4 2004005:345@5 | skipped 0"},
      {"a 4-digit and a 12-digit 期号", "4001 123\n202406021234 4 5 6\n",
       "W3 4001:123@1 202406021234:456@2 | skipped 0"},
      {"what follows the number is ignored, digits too", "2004001,073,5,9\n2004002 1 9 5 12\n",
       "W3 2004001:073@1 2004002:195@2 | skipped 0"},
  });
}

// A header that names the number's columns says where the number is, and
// nothing else on the line is read as it: one-digit columns of another kind
// after the digits must not make a three-digit draw five digits long.
TEST(DrawFileTest, ReadsTheNumberFromTheColumnsAHeaderNames) {
  CheckCases({
      {"百, 十, 个 and one-digit columns after them",
       "期号,百,十,个,跨度,和尾\n2024002,5,5,2,3,2\n2024001,1,2,3,2,6\n",
       "W3 2024001:123@3 2024002:552@2 | skipped 0 | header"},
      {"places in any order, with 位", "期号,个位,十位,百位\n2024001,3,2,1\n",
       "W3 2024001:123@2 | skipped 0 | header"},
      {"five places", "期号,万位,千位,百位,十位,个位,和值\n2024001,1,2,3,4,5,15\n",
       "W5 2024001:12345@2 | skipped 0 | header"},
      {"numbered columns past the seventh field",
       "期号,日期,星期,开奖号码1,开奖号码2,开奖号码3,开奖号码4,开奖号码5\n"
       "2024001,2024-01-01,一,1,2,3,4,5\n",
       "W5 2024001:12345@2 | skipped 0 | header"},
      {"第1位 to 第3位, then a column of the same kind",
       "期号\t第1位\t第2位\t第3位\t和值\n2024001\t4\t5\t6\t15\n",
       "W3 2024001:456@2 | skipped 0 | header"},
      {"n1.. and pos_1.. in upper case", "ISSUE,N1,N2,N3\n2024001,7,8,9\n",
       "W3 2024001:789@2 | skipped 0 | header"},
      {"a number column after columns of words",
       "期号,星期,机号,开奖号\n2024001,一,2,816\n2024002,二,1,8 1 6\n",
       "W3 2024001:816@2 2024002:816@3 | skipped 0 | header"},
      {"--digits 3 with five named places reads the first three, as without a header",
       "期号,万,千,百,十,个\n2024001,1,2,3,4,5\n", "W3 2024001:123@2 | skipped 0 | header", 3},
      {"a header of no number column reads as a file without one",
       "issue,date,result\n2024001,2024-01-01,816\n", "W3 2024001:816@2 | skipped 0 | header"},
      {"a title before the header is skipped, a line the columns do not fit too",
       "福彩3D开奖\n期号,百,十,个,跨度\n2024002,5,5,2,3\n2024003,5,5\n",
       "W3 2024002:552@3 | skipped 2, line 1: 福彩3D开奖 | header"},
  });
}

TEST(DrawFileTest, SkipsLinesThatAreNoDraw) {
  CheckCases({
      {"a 期号 of 3 digits", "123 456\n2004001 073\n",
       "W3 2004001:073@2 | skipped 1, line 1: 123 456"},
      {"a 期号 of 13 digits", "2024060212345 073\n2004001 073\n",
       "W3 2004001:073@2 | skipped 1, line 1: 2024060212345 073"},
      {"a 期号 with a word glued on", "2004001A 073\n2004002 195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001A 073"},
      {"a number of 4 digits", "2004001,1234\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001,1234"},
      {"a two-digit field among one-digit ones", "2004001,1,23\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001,1,23"},
      {"a date and no number", "2004001,2004-01-01\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001,2004-01-01"},
      {"a year of two digits is no date, and no number", "2004001,04-01-01,073\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001,04-01-01,073"},
      {"a month of three digits is no date", "2004001,2004-001-01,073\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001,2004-001-01,073"},
      {"two separators in a date must be the same", "2004001,2004-01/01,073\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: 2004001,2004-01/01,073"},
      {"an empty field before the number", "2004001,,0,7,3\n2004002\t\t195\n2004003,195\n",
       "W3 2004003:195@3 | skipped 2, line 1: 2004001,,0,7,3"},
      {"a line starting with a comma", ",2004001,073\n2004002,195\n",
       "W3 2004002:195@2 | skipped 1, line 1: ,2004001,073"},
      {"notes between the draws; blank lines are not counted",
       "\n  \t\n2004001 073\n\n说明：以上为开奖号码\n2004002 195\n最后一行",
       "W3 2004001:073@3 2004002:195@6 | skipped 2, line 5: 说明：以上为开奖号码"},
  });
}

TEST(DrawFileTest, WidthIsFiveOnlyWhenEveryDrawReadsWithFive) {
  CheckCases({
      {"one line reads with three alone: five-digit lines are skipped",
       "2004001,92882\n2004002,073\n2004003,1,2,3,4,5\n",
       "W3 2004002:073@2 2004003:123@3 | skipped 1, line 1: 2004001,92882"},
      {"a non-draw line does not stop five", "说明\n2004001 9 2 8 8 2\n2004002 12345\n",
       "W5 2004001:92882@2 2004002:12345@3 | skipped 1, line 1: 说明"},
      {"--digits 3 on 排列五 reads the first three digits", "2004001,9,2,8,8,2\n2004002,12345\n",
       "W3 2004001:928@1 | skipped 1, line 2: 2004002,12345", 3},
      {"--digits 5 keeps what reads with five",
       "2004001,9,2,8,8,2\n2004002,073\n2004003 1 2 3 4 5 6\n",
       "W5 2004001:92882@1 2004003:12345@3 | skipped 1, line 2: 2004002,073", 5},
  });
}

TEST(DrawFileTest, OrdersByIssueAndCountsRepeatsOnce) {
  CheckCases({
      {"newest first", "2004003 333\n2004002 222\n2004001 111\n",
       "W3 2004001:111@3 2004002:222@2 2004003:333@1 | skipped 0"},
      {"by 期号 as a number, not as text", "10000 100\n9999 999\n",
       "W3 9999:999@2 10000:100@1 | skipped 0"},
      {"a repeat counts once, as skipped; the first line stays",
       "2004002 222\n2004001 111\n2004002 2 2 2\n",
       "W3 2004001:111@2 2004002:222@1 | skipped 1, line 3: 2004002 2 2 2"},
      {"the same 期号 written with a leading zero is a repeat", "04001 111\n4001 111\n",
       "W3 04001:111@1 | skipped 1, line 2: 4001 111"},
      {"排列三 from seven-digit 期号 to five: 26258 is 2026258",
       "2026257 123\n2026258 456\n26258 456\n26259 789\n26260 012\n",
       "W3 2026257:123@1 2026258:456@2 26259:789@4 26260:012@5 | skipped 1, line 3: 26258 456"},
      {"four digits are a year's last digit and the draw", "04003 333\n2004002 222\n4001 111\n",
       "W3 4001:111@3 2004002:222@2 04003:333@1 | skipped 0"},
      {"时时彩 with a year of two digits and of four",
       "160604102 2 5 0 3 6\n20160604101 9 2 8 8 2\n20160604102 2 5 0 3 6\n",
       "W5 20160604101:92882@2 160604102:25036@1 | skipped 1, line 3: 20160604102 2 5 0 3 6"},
      {"the first skipped line is the first in the file, a repeat or not",
       "2004002,195\n2004002,195\n备注\n", "W3 2004002:195@1 | skipped 2, line 2: 2004002,195"},
  });
}

// Lines copied from a web page write the 期号 as 第…期.
TEST(DrawFileTest, ReadsAnIssueWrittenWithDiAndQi) {
  CheckCases({
      {"第 before, 期 after, glued or apart",
       "第2025189期 5 5 6\n2025190期 1 2 3\n第 2025191 期 4 5 6\n第2025192期,7,8,9\n"
       "第2025193 0 0 0\n第 2025194期 2024-01-01 111\n",
       "W3 2025189:556@1 2025190:123@2 2025191:456@3 2025192:789@4 2025193:000@5 "
       "2025194:111@6 | skipped 0"},
      {"the same draw with and without them is a repeat", "第2025189期 5 5 6\n2025189 556\n",
       "W3 2025189:556@1 | skipped 1, line 2: 2025189 556"},
      {"under a header", "期号,百,十,个\n第2025189期,5,5,6\n第 2025190 期,1,2,3\n",
       "W3 2025189:556@2 2025190:123@3 | skipped 0 | header"},
  });
}

// A spreadsheet's "Unicode text": UTF-16 with a byte-order mark, tabs between.
TEST(DrawFileTest, ReadsUtf16WithAByteOrderMark) {
  // The note ends in an emoji, which UTF-16 writes as a surrogate pair, so reading it back as 备注😀
  // requires the two units to be joined.
  const std::u16string text = u"期号\t百位\t十位\t个位\r\n2024001\t8\t1\t6\r\n备注😀\r\n";
  // FF FE marks little-endian and FE FF big-endian. Each 16-bit unit is then appended low byte
  // first or high byte first to match its mark.
  std::string little = "\xFF\xFE";
  std::string big = "\xFE\xFF";
  for (const char16_t unit : text) {
    little += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    big += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
  }
  CheckCases({
      {"little-endian", little, "W3 2024001:816@2 | skipped 1, line 3: 备注😀 | header"},
      {"big-endian", big, "W3 2024001:816@2 | skipped 1, line 3: 备注😀 | header"},
      // A lone surrogate and a last odd byte name no character.
      {"broken",
       "\xFF\xFE"
       "2\x00"
       "0\x00"
       "0\x00"
       "4\x00"
       "0\x00"
       "0\x00"
       "1\x00"
       " \x00"
       "1\x00"
       "2\x00"
       "3\x00"
       "\n\x00"
       "\x00\xD8"
       "x\x00"
       "\n\x00"
       "9"sv,
       "W3 2004001:123@1 | skipped 2, line 2: \xEF\xBF\xBDx"},
  });
}

TEST(DrawFileTest, LineEndsBomAndGbk) {
  CheckCases({
      {"CR alone", "2004001,073\r2004002,195\r", "W3 2004001:073@1 2004002:195@2 | skipped 0"},
      {"CRLF, LF and CR mixed; a blank line keeps its number",
       "note\r\n\r\n2004001,073\n\r2004002,195",
       "W3 2004001:073@3 2004002:195@5 | skipped 1, line 1: note"},
      {"a BOM is no part of the first line", "\xEF\xBB\xBF说明\r\n2004001,073\r\n",
       "W3 2004001:073@2 | skipped 1, line 1: 说明"},
      {"GBK, newest first, many columns",
       "\xC6\xDA\xBA\xC5,\xC8\xD5\xC6\xDA,\xB0\xD9\xCE\xBB,\xCA\xAE\xCE\xBB,\xB8\xF6\xCE\xBB\r\n"
       "2024144,2024-06-02(\xC8\xD5),8,1,6,816,7,15,\xC5\xBC,\xC6\xE6,\xC5\xBC,,,52426,2,TRUE,"
       "\xC3\xFC\xD6\xD0,\xD7\xE9\xC1\xF9\r\n"
       "2024143,2024-06-01(\xC1\xF9),0,3,3,033,3,6,\xC5\xBC,\xC6\xE6,\xC6\xE6,,,52426,2,TRUE,"
       "\xC3\xFC\xD6\xD0,\xD7\xE9\xC8\xFD\r\n",
       "W3 2024143:033@3 2024144:816@2 | skipped 0 | header"},
      {"GBK's wide comma parts fields",
       "2004001\xA3\xAC"
       "0\xA3\xAC"
       "7\xA3\xAC"
       "3\n",
       "W3 2004001:073@1 | skipped 0"},
      {"a byte GBK has no character for", "\x80\xC6\xDA\xBA\xC5\n2004001 073\n",
       "W3 2004001:073@2 | skipped 1, line 1: \xEF\xBF\xBD期号"},
  });
}

// Lines are sorted out as they are read: a few draws among many lines of
// junk come out in order, every junk line counted.
TEST(DrawFileTest, AFewDrawsAmongManyJunkLines) {
  std::string bytes;
  for (int line = 1; line <= 300'000; ++line) {
    bytes += line % 100'000 == 0 ? std::to_string(2004004 - line / 100'000) + " 123\n" : "x\n";
  }
  const DrawFile file = ParseDraws(bytes, "junk.txt");
  EXPECT_EQ(Described(file),
            "W3 2004001:123@300000 2004002:123@200000 2004003:123@100000 | skipped 299997, line "
            "1: x");
}

TEST(DrawFileTest, RefusesAFileWithoutADrawOrWithTwoNumbersForOneIssue) {
  struct Refusal {
    const char* name;
    std::string_view bytes;
    int width;
    // Fragments that must each appear somewhere in the error text.
    std::vector<std::string_view> message_has;
  };
  const Refusal kRefusals[] = {
      {"empty", "", 0, {"draws.txt：", "没有开奖号码行"}},
      {"blank lines only", "\n \r\n\t\n", 0, {"没有开奖号码行"}},
      {"a header alone", "期号,日期,号码\n", 0, {"没有开奖号码行"}},
      {"three digits where --digits says five", "2004001 073\n", 5, {"没有 5 位号码的开奖号码行"}},
      {"one draw, two 期号 widths, two numbers",
       "2026258 456\n26258 457\n",
       0,
       {"期号 2026258 有两个号码：第 1 行是 456，第 2 行是 457"}},
      {"one 期号, two numbers",
       "2004003 333\n2004002 222\n2004003 333\n2004003 334\n",
       0,
       {"draws.txt：期号 2004003 有两个号码：第 1 行是 333，第 4 行是 334"}},
  };
  for (const Refusal& r : kRefusals) {
    try {
      const DrawFile file = ParseDraws(r.bytes, "draws.txt", r.width);
      // Reaching this line means the file was read, so the failure shows what came out.
      ADD_FAILURE() << r.name << ": read as " << Described(file);
    } catch (const DrawFileError& error) {
      for (const std::string_view part : r.message_has) {
        EXPECT_NE(std::string_view(error.what()).find(part), std::string_view::npos)
            << r.name << ": the message does not say " << part << ":\n"
            << error.what();
      }
    }
  }
}

TEST(DrawFileTest, NamesAGbkFileNameInUtf8) {
  // The name is passed as GBK bytes, and the message must begin with it in UTF-8 followed by the
  // wide colon.
  try {
    (void)ParseDraws("", "\xBF\xAA\xBD\xB1.txt");
    ADD_FAILURE() << "an empty file was read";
  } catch (const DrawFileError& error) {
    EXPECT_EQ(std::string_view(error.what()).substr(0, std::string_view("开奖.txt：").size()),
              "开奖.txt：");
  }
}

TEST(DrawFileTest, DrawMemberIsTheLastDigits) {
  struct MemberCase {
    std::string_view digits;
    int width;
    int member;
  };
  // DrawMember takes the last width digits as an integer, so leading zeros drop: 92882 at 3 is 882
  // and at 2 is 82, 900 at 2 is 0, and 00501 at 2 is 1.
  constexpr MemberCase kCases[] = {
      {"073", 3, 73},   {"073", 2, 73},    {"900", 2, 0},   {"92882", 3, 882},
      {"92882", 2, 82}, {"00501", 3, 501}, {"00501", 2, 1},
  };
  for (const MemberCase& c : kCases) {
    const Draw draw{"2004001", 2004001, std::string(c.digits), 1};
    EXPECT_EQ(DrawMember(draw, c.width), c.member) << c.digits << " at width " << c.width;
  }
}

TEST(DrawFileTest, LoadsTheShippedExample) {
  // NUMSHRINK_EXAMPLES comes from the build as the folder path.
  const DrawFile file = LoadDrawFile(NUMSHRINK_EXAMPLES "/fc3d_2011078-2016288.txt");
  EXPECT_EQ(file.width, 3);
  ASSERT_EQ(file.draws.size(), 2000U);
  EXPECT_EQ(file.skipped, 0U);
  EXPECT_EQ(Described(Ends(file)), "W3 2011078:246@1 2016288:010@2000 | skipped 0");
  // Strictly rising issue values mean no 期号 repeats; the loop also checks that 2013200 is not
  // among the draws.
  for (std::size_t i = 1; i < file.draws.size(); ++i) {
    ASSERT_LT(file.draws[i - 1].issue_value, file.draws[i].issue_value) << file.draws[i].issue;
    ASSERT_NE(file.draws[i].issue, "2013200");
  }
}

// The 排列三 file beside the repository, when this machine has it.
TEST(DrawFileTest, LoadsEveryPailiesanDrawSinceTwoThousandFour) {
  const std::filesystem::path shared = NUMSHRINK_SHARED_DRAWS "/pl3_2004001-2025189.csv";
  // The test is skipped, not failed, where the shared file is absent.
  if (!std::filesystem::exists(shared)) GTEST_SKIP() << shared << " is not on this machine";
  const DrawFile file = LoadDrawFile(shared);
  EXPECT_EQ(file.width, 3);
  ASSERT_EQ(file.draws.size(), 7313U);
  EXPECT_EQ(Described(Ends(file)), "W3 2004001:192@2 2025189:556@7314 | skipped 0 | header");
}

TEST(DrawFileTest, LoadRefusesWhatCannotBeADrawFile) {
  const ScratchFolder folder;
  const std::filesystem::path large = folder / "large.txt";
  { std::ofstream(large) << "2004001 073\n"; }
  std::filesystem::resize_file(large, DrawFileByteLimit() + 1);
  struct Refusal {
    const char* name;
    std::filesystem::path file;
    std::string message_has;
  };
  // A missing path, a folder and an oversized file must each give their own message, with the
  // system's reason for the missing file in Chinese.
  const Refusal kRefusals[] = {
      // The system's reason in Chinese, as the other messages are.
      {"missing", folder / "missing.txt",
       "无法读取开奖数据文件 " + (folder / "missing.txt").string() + "：文件或文件夹不存在"},
      {"a folder", folder.path(), "：这是文件夹，不是文件"},
      {"past the limit", large, "超过 24000000 字节，不像开奖数据文件"},
  };
  for (const Refusal& r : kRefusals) {
    try {
      (void)LoadDrawFile(r.file);
      ADD_FAILURE() << r.name << ": read";
    } catch (const DrawFileError& error) {
      EXPECT_NE(std::string_view(error.what()).find(r.message_has), std::string_view::npos)
          << r.name << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace shrink
