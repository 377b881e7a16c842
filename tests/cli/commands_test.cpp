// numshrink-cli as a script meets it: each command's output, and its exit
// status and message when the command line or the input is wrong. Every
// case runs the built program as a process over small fixtures whose
// results can be checked by hand.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/cli_process.h"

namespace shrink {
namespace {

using test_support::Ran;
using test_support::RunCli;
using test_support::ScratchFolder;

// The fixtures, by file name; "@/" in a case's arguments stands for their folder.
const std::pair<const char*, const char*> kFixtures[] = {
    {"places.json",
     R"({"format": "numshrink-scheme", "version": 1,
         "last_three": {"定百位": "1", "定十位": "2", "定个位": "3"}})"},
    {"places_tolerance.json",
     R"({"format": "numshrink-scheme", "version": 1,
         "last_three": {"定百位": "1", "定十位": "2", "定个位": "3"},
         "tolerance": {"last_three": {"conditions": ["定百位"], "min": 1, "max": 1}}})"},
    {"two_ticked.json",
     R"({"format": "numshrink-scheme", "version": 1,
         "last_three": {"定百位": "1", "定十位": "2", "定个位": "3"},
         "tolerance": {"last_three": {"conditions": ["定百位", "定十位"], "min": 0, "max": 2}}})"},
    {"both.json",
     R"({"format": "numshrink-scheme", "version": 1,
         "last_three": {"定百位": "1"}, "last_two": {"保留十位": "1", "保留个位": "23"}})"},
    {"two_sum.json",
     R"({"format": "numshrink-scheme", "version": 2,
         "last_two": {"保留十位": "1", "和值": "3"}})"},
    {"blank_sum.json",
     R"({"format": "numshrink-scheme", "version": 2,
         "last_two": {"保留十位": "9", "和值": " , "}})"},
    {"typo.json", R"({"format": "numshrink-scheme", "version": 1, "last_three": {"定胆马": "1"}})"},
    {"a.txt", "001 002 003"},
    {"b.txt", "003\n002\r\n999"},
    {"twos_a.txt", "05,06"},
    {"twos_b.txt", "06 07\n"},
    {"base.txt", "123 456 789"},
    {"twos.txt", "23\n89"},
    {"extract.txt", "123,456\r\n723"},
    {"empty.txt", ""},
    {"one_line_break.txt", "1\n"},
    {"draws.csv",
     "期号,日期,号码\r\n2004003,2004-01-03,126\r\n2004002,2004-01-02,456\r\n"
     "2004001,2004-01-01,123\r\n"},
    {"pailiewu.txt", "2004001 9 2 8 8 2\n2004002 0 0 5 0 1\n"},
    {"two_numbers.txt", "2004001 123\n2004001 124\n"},
};

// One command-line case: the arguments, standard input, and what the process must print and
// return. `out` is compared whole. `err_has` is only searched for in standard error, and
// std::string::find of an empty string returns 0, so an empty `err_has` would match any message;
// each failing case here gives one.
struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;  // standard input
  int status;
  std::string out;           // all of standard output
  std::string err_has = {};  // a part of standard error; none when the status is 0
};

// Each TEST_F runs against a fresh CommandLineTest object, so every test writes its own copy of
// the fixtures into its own scratch folder before any case runs.
class CommandLineTest : public testing::Test {
 protected:
  // Writes every entry of kFixtures under its file name before any test body runs, so the cases
  // can name them through "@/". For example, "@/places.json" becomes the folder's path followed by
  // "/places.json".
  CommandLineTest() {
    for (const auto& [name, bytes] : kFixtures) folder_.Write(name, bytes);
  }

  // Runs one case as a real process and checks status, output and message. Each expectation
  // carries the case's name, so one failure among the many cases in a table can be found.
  void Check(const Case& c) {
    // Works on a copy, because kCases is const and Case holds the arguments before the fixture
    // folder is known.
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
      // Only the first "@/" in an argument is replaced. Each argument here holds at most one,
      // either as a whole path such as "@/a.txt" or after "KEY=", as in
      // "定胆码=@/one_line_break.txt". The bare "@/" in the folder case becomes the folder path with
      // a trailing slash.
      if (const auto at = arg.find("@/"); at != std::string::npos) {
        arg.replace(at, 2, folder_.path().string() + "/");
      }
    }
    // Standard input is always the case's `input` string, even when empty. A command that reads
    // "-" therefore sees exactly that text and never the test runner's own input.
    const Ran ran = RunCli(args, c.input);
    // Standard error is printed with a wrong status, since it usually explains why the program
    // stopped.
    EXPECT_EQ(ran.status, c.status) << c.name << "\n" << ran.err;
    EXPECT_EQ(ran.out, c.out) << c.name;
    // A successful command must print nothing on standard error. A warning printed during an
    // otherwise correct run fails the case.
    if (c.status == 0) {
      EXPECT_EQ(ran.err, "") << c.name;
    } else {
      // A failing command must say `err_has` somewhere in its message. Matching a part rather than
      // the whole lets usage errors be checked by the option or key they name.
      EXPECT_NE(ran.err.find(c.err_has), std::string::npos)
          << c.name << ": the message does not say \"" << c.err_has << "\":\n"
          << ran.err;
    }
  }

  ScratchFolder folder_;
};

// The tolerant result for 定百位=1, 定十位=2, 定个位=3 with every filled condition ticked, min 0 and max 1.
// That is 123 itself plus each number off in exactly one place: 9 choices per place times 3 places
// is 27, and 27 plus 1 gives 28. Two cases share it.
constexpr const char* kTolerant28 =
    "023 103 113 120 121 122 123 124 125 126 127 128 129 133 143 153 163 173 183 193 "
    "223 323 423 523 623 723 823 923\n计28注\n";

// Covers the panel commands run, tolerant, stats and check, filled through --set, --set-file and
// --tick, with the outputs worked out by hand.
TEST_F(CommandLineTest, PanelCommands) {
  // In the three-place stats case the histogram follows from counting. A number failing k of the
  // three places has C(3,k)·9^k choices: 1, 27, 243 and 729, which sum to all 1000 three-digit
  // numbers. The "--set splits at the first =" case keeps "123=0" whole as the text of 胆组①.
  const Case kCases[] = {
      {"run: three places give one number",
       {"run", "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3"},
       "",
       0,
       "123\n计1注\n"},
      {"run: two places give ten numbers",
       {"run", "--set", "定百位=9", "--set", "定十位=9"},
       "",
       0,
       "990 991 992 993 994 995 996 997 998 999\n计10注\n"},
      {"run: a list from standard input, every line break one break",
       {"run", "--set", "定个位=1359", "--set-file", "保留直选大底=-"},
       "005\xe2\x80\xa8"
       "003\n001\r002\xe2\x80\xa9"
       "009\r\n",
       0,
       "001 003 005 009\n计4注\n"},
      {"run: --set splits at the first \"=\"",
       {"run", "--set", "胆组①=123=0", "--set", "定百位=9", "--set", "定十位=9"},
       "",
       0,
       "990 994 995 996 997 998 999 \n计7注\n"},
      {"run: the last-two panel",
       {"run", "--set", "保留十位=1", "--set", "保留个位=23"},
       "",
       0,
       "12 13\n计2注\n"},
      {"run: an emptied box takes no part",
       {"run", "--set", "定百位=", "--set", "定十位=9", "--set", "定个位=9"},
       "",
       0,
       "099 199 299 399 499 599 699 799 899 999\n计10注\n"},
      {"tolerant: every filled condition ticked, min 0, max 1",
       {"tolerant", "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3"},
       "",
       0,
       kTolerant28},
      {"tolerant: one ticked, failed exactly once",
       {"tolerant", "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3", "--tick",
        "定百位", "--min", "1", "--max", "1"},
       "",
       0,
       "023 223 323 423 523 623 723 823 923\n计9注\n"},
      {"tolerant: the histogram of the numbers the unticked keep",
       {"tolerant", "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3", "--tick",
        "定百位", "--min", "1", "--max", "1", "--histogram"},
       "",
       0,
       "023 223 323 423 523 623 723 823 923\n计9注\n\n错误数\t注数\n0\t1\n1\t9\n"},
      {"tolerant: the histogram of two ticked, 杀百位 unticked",
       {"tolerant", "--histogram", "--set", "定胆码=1", "--set", "杀百位=0", "--set", "胆组①=1=2",
        "--tick", "定胆码", "--tick", "胆组①", "--max", "0"},
       "",
       0,
       "101 110 112 113 114 115 116 117 118 119 121 131 141 151 161 171 181 191 211 311 411 "
       "511 611 711 811 911\n计26注\n\n错误数\t注数\n0\t26\n1\t226\n2\t648\n"},
      {"tolerant: max 0 is the plain run",
       {"tolerant", "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3", "--max", "0"},
       "",
       0,
       "123\n计1注\n"},
      {"stats: three places",
       {"stats", "--set", "定百位=1", "--set", "定十位=2", "--set", "定个位=3"},
       "",
       0,
       "条件\t单独排除\t顺序排除\t唯一排除\n"
       "定百位\t900\t900\t9\n"
       "定十位\t900\t90\t9\n"
       "定个位\t900\t9\t9\n"
       "\n"
       "错误数\t注数\n"
       "0\t1\n"
       "1\t27\n"
       "2\t243\n"
       "3\t729\n"},
      {"stats: no condition filled",
       {"stats", "--panel", "two"},
       "",
       0,
       "条件\t单独排除\t顺序排除\t唯一排除\n\n错误数\t注数\n0\t100\n"},
      {"check: the failed keys in run order",
       {"check", "--set", "定个位=3", "--set", "定百位=1", "--set", "定十位=2", "123", "223",
        "456"},
       "",
       0,
       "123\t0\t\n223\t1\t定百位\n456\t3\t定百位 定十位 定个位\n"},
      {"check: no condition, the width names the last-three panel",
       {"check", "123"},
       "",
       0,
       "123\t0\t\n"},
      {"check: no condition, the width names the last-two panel",
       {"check", "05", "99"},
       "",
       0,
       "05\t0\t\n99\t0\t\n"},
      {"check: after \"--\" every argument is a number",
       {"check", "--set", "定胆码=1", "--", "100", "200"},
       "",
       0,
       "100\t0\t\n200\t1\t定胆码\n"},
      {"check: a last-two number",
       {"check", "--set", "保留十位=1", "05", "15"},
       "",
       0,
       "05\t1\t保留十位\n15\t0\t\n"},
  };
  // Every case starts its own process in turn. A failing case does not stop the rest, because
  // Check uses EXPECT rather than ASSERT.
  for (const Case& c : kCases) Check(c);
}

// The value sets (更多条件): a key both panels have takes its panel from
// --panel or from another key.
TEST_F(CommandLineTest, ValueSets) {
  // A worked example: 保留十位=9 with 和值="10-12 18" keeps 91, 92, 93 and 99, whose digit sums are 10,
  // 11, 12 and 18. 98 sums to 17 and 90 to 9, so both drop out. The same case shows that 保留十位
  // alone names the last-two panel for the shared key 和值.
  const Case kCases[] = {
      {"run: 组六 summing to 10",
       {"run", "--panel", "three", "--set", "形态=组六", "--set", "和值=10"},
       "",
       0,
       "019 028 037 046 064 073 082 091 109 127 136 145 154 163 172 190 208 217 235 253 271 "
       "280 307 316 325 352 361 370 406 415 451 460 514 523 532 541 604 613 631 640 703 712 "
       "721 730 802 820 901 910\n计48注\n"},
      {"run: another key names the panel, ranges and numbers",
       {"run", "--set", "保留十位=9", "--set", "和值=10-12 18"},
       "",
       0,
       "91 92 93 99\n计4注\n"},
      {"run: a key of one panel only needs no more",
       {"run", "--set", "组六形态=顺子", "--set", "定百位=0", "--set", "定十位=1"},
       "",
       0,
       "012 019\n计2注\n"},
      {"run: a value set from a file, line breaks as separators",
       {"run", "--panel", "two", "--set-file", "形态=-", "--set", "保留十位=3"},
       "非对子\n对子\r\n",
       0,
       "30 31 32 33 34 35 36 37 38 39\n计10注\n"},
      {"stats: the value sets are rows",
       {"stats", "--panel", "two", "--set", "形态=对子", "--set", "和值=0-9"},
       "",
       0,
       "条件\t单独排除\t顺序排除\t唯一排除\n"
       "和值\t45\t45\t5\n"
       "形态\t90\t50\t50\n"
       "\n"
       "错误数\t注数\n"
       "0\t5\n"
       "1\t55\n"
       "2\t40\n"},
      {"check: a failed value set is named",
       {"check", "--set", "定胆码=1", "--set", "升降形态=凸起形", "131", "111"},
       "",
       0,
       "131\t0\t\n111\t1\t升降形态\n"},
      {"tolerant: a value set ticked",
       {"tolerant", "--set", "定百位=1", "--set", "最小码=5", "--tick", "最小码", "--min", "1",
        "--max", "1", "--set", "定十位=0", "--set", "定个位=0-1"},
       "",
       0,
       "100 101\n计2注\n"},
      {"a shared key alone", {"run", "--set", "和值=10"}, "", 2, "", "--panel"},
      {"a shared key ticked alone",
       {"tolerant", "--set", "定胆码=1", "--set", "保留胆码=1", "--tick", "和值"},
       "",
       2,
       "",
       "和值"},
      {"a value the family lacks, its key quoted once",
       {"run", "--panel", "two", "--set", "和值=19"},
       "",
       1,
       "",
       "--set：“和值”中没有 “19” 这个值（可取 0 至 18）"},
      {"a digit box's refusal names its key",
       {"run", "--set", "定胆码=01234567890"},
       "",
       1,
       "",
       "--set “定胆码”：数字框最多容纳 10 个字符"},
      {"a backwards range",
       {"run", "--set", "定胆码=1", "--set", "和值=15-10"},
       "",
       1,
       "",
       "“和值”的范围 “15-10” 前大后小，应写作 “10-15”"},
      {"a range past the family",
       {"run", "--set", "最大码=5-10"},
       "",
       1,
       "",
       "“最大码”的范围 “5-10” 超出了 0 至 9"},
      {"a file's value the family lacks",
       {"run", "--panel", "three", "--set-file", "形态=-"},
       "组七",
       1,
       "",
       "标准输入（形态）：“形态”中没有 “组七” 这个值"},
      {"save: a shared key goes to the panel of the others",
       {"save", "-", "--set", "保留十位=1", "--set", "和值=3"},
       "",
       0,
       "{\n  \"format\": \"numshrink-scheme\",\n  \"version\": 2,\n  \"last_two\": {\n    "
       "\"保留十位\": \"1\",\n    \"和值\": \"3\"\n  }\n}\n"},
  };
  // Error cases here quote the program's full phrase, so the key, the value and the allowed range
  // are all checked together.
  for (const Case& c : kCases) Check(c);
}

// A value set whose text lists no value, only separators, is an empty
// condition: it keeps every number, is no row of the statistics, cannot be
// ticked, is not saved, and empties the scheme's box as "" does.
TEST_F(CommandLineTest, AValueSetListingNoValueIsEmpty) {
  // The empty value set must behave the same in every command. In stats only 保留十位=9 remains as a
  // row: it alone excludes 90 of the 100 two-digit numbers, giving 10 kept and 90 failing once.
  // The save case writes version 1 because no value set is left to write.
  const Case kCases[] = {
      {"run: a comma",
       {"run", "--panel", "two", "--set", "和值=,", "--set", "保留十位=9"},
       "",
       0,
       "90 91 92 93 94 95 96 97 98 99\n计10注\n"},
      {"run: a line break from a file",
       {"run", "--panel", "two", "--set-file", "形态=-", "--set", "保留十位=9"},
       "\r\n",
       0,
       "90 91 92 93 94 95 96 97 98 99\n计10注\n"},
      {"run: a scheme's value set of separators",
       {"run", "@/blank_sum.json"},
       "",
       0,
       "90 91 92 93 94 95 96 97 98 99\n计10注\n"},
      {"run: spaces empty the scheme's value set",
       {"run", "@/two_sum.json", "--set", "和值=  "},
       "",
       0,
       "10 11 12 13 14 15 16 17 18 19\n计10注\n"},
      {"stats: no row",
       {"stats", "--panel", "two", "--set", "和值=,", "--set", "保留十位=9"},
       "",
       0,
       "条件\t单独排除\t顺序排除\t唯一排除\n"
       "保留十位\t90\t90\t90\n"
       "\n"
       "错误数\t注数\n"
       "0\t10\n"
       "1\t90\n"},
      {"check: never failed",
       {"check", "--panel", "two", "--set", "和值=,", "--set", "保留十位=9", "95"},
       "",
       0,
       "95\t0\t\n"},
      {"tolerant: cannot be ticked",
       {"tolerant", "--panel", "two", "--set", "和值=,", "--set", "保留十位=9", "--tick", "和值"},
       "",
       1,
       "",
       "勾选的 “和值” 不是已填写的条件"},
      {"save: not written, and the file is version 1",
       {"save", "-", "--panel", "two", "--set", "和值=,", "--set", "保留十位=9"},
       "",
       0,
       "{\n  \"format\": \"numshrink-scheme\",\n  \"version\": 1,\n  \"last_two\": {\n    "
       "\"保留十位\": \"9\"\n  }\n}\n"},
  };
  // The same table-driven loop; each case is independent of the others.
  for (const Case& c : kCases) Check(c);
}

// A scheme of one panel settles a key both panels have, for every command
// that takes a scheme.
TEST_F(CommandLineTest, ASchemeOfOnePanelSettlesASharedKey) {
  // The shared key 和值 is settled by the scheme's panel. places.json holds 1, 2, 3 on the
  // last-three panel, and 和值=6 keeps 123. two_sum.json holds 保留十位=1; overriding 和值 to 10 keeps
  // only 19.
  const Case kCases[] = {
      {"run: last three", {"run", "@/places.json", "--set", "和值=6"}, "", 0, "123\n计1注\n"},
      {"run: last two", {"run", "@/two_sum.json", "--set", "和值=10"}, "", 0, "19\n计1注\n"},
      {"run: from standard input",
       {"run", "-", "--set", "和值=10"},
       R"({"format": "numshrink-scheme", "version": 1, "last_two": {"保留十位": "1"}})",
       0,
       "19\n计1注\n"},
      {"tolerant",
       {"tolerant", "@/two_sum.json", "--set", "和值=10", "--tick", "和值"},
       "",
       0,
       "10 11 12 13 14 15 16 17 18 19\n计10注\n"},
      {"stats",
       {"stats", "@/two_sum.json", "--set", "和值=10"},
       "",
       0,
       "条件\t单独排除\t顺序排除\t唯一排除\n"
       "保留十位\t90\t90\t8\n"
       "和值\t91\t9\t9\n"
       "\n"
       "错误数\t注数\n"
       "0\t1\n"
       "1\t17\n"
       "2\t82\n"},
      {"check",
       {"check", "@/two_sum.json", "--set", "和值=10", "19", "18"},
       "",
       0,
       "19\t0\t\n18\t1\t和值\n"},
      {"check: with no scheme, the numbers' width",
       {"check", "--set", "和值=10", "19", "18"},
       "",
       0,
       "19\t0\t\n18\t1\t和值\n"},
      {"a scheme of both panels leaves it open",
       {"run", "@/both.json", "--set", "和值=10"},
       "",
       2,
       "",
       "--panel"},
  };
  // In the stats case above, 保留十位=1 alone excludes 90, and 和值=10 alone excludes 91, since only 19,
  // 28, …, 91 sum to 10. The histogram is 1 (19), then 9 + 8 = 17 failing one, and 82 failing
  // both, which makes 100.
  for (const Case& c : kCases) Check(c);
}

// Schemes loaded from files or from "-", and how --set, --panel, --tick, --min and --max combine
// with what a scheme already holds.
TEST_F(CommandLineTest, SchemeFiles) {
  // places_tolerance.json ticks 定百位 with min 1 and max 1, so the hundreds place must fail and the
  // other two must pass. That leaves x23 with x≠1: nine numbers. Emptying 定百位 drops the tick, and
  // the remaining 定十位=2 and 定个位=3 keep all ten x23.
  const Case kCases[] = {
      {"run: a scheme", {"run", "@/places.json"}, "", 0, "123\n计1注\n"},
      {"run: --set overrides the scheme",
       {"run", "@/places.json", "--set", "定个位=34"},
       "",
       0,
       "123 124\n计2注\n"},
      {"run: --set empties a box of the scheme",
       {"run", "@/places.json", "--set", "定个位="},
       "",
       0,
       "120 121 122 123 124 125 126 127 128 129\n计10注\n"},
      {"run: a scheme from standard input",
       {"run", "-"},
       R"({"format": "numshrink-scheme", "version": 1, "last_two": {"保留十位": "9"}})",
       0,
       "90 91 92 93 94 95 96 97 98 99\n计10注\n"},
      {"run: a script's scheme with lone line breaks, as the box reads them",
       {"run", "-"},
       "{\"format\": \"numshrink-scheme\", \"version\": 1, "
       "\"last_three\": {\"保留直选大底\": \"001\\n002\\r003\"}}",
       0,
       "001 002 003\n计3注\n"},
      {"run: the keys choose the panel of a scheme of both",
       {"run", "@/both.json", "--set", "保留个位=3"},
       "",
       0,
       "13\n计1注\n"},
      {"run: --panel chooses the panel of a scheme of both",
       {"run", "@/both.json", "--panel", "two"},
       "",
       0,
       "12 13\n计2注\n"},
      {"tolerant: the scheme's settings",
       {"tolerant", "@/places_tolerance.json"},
       "",
       0,
       "023 223 323 423 523 623 723 823 923\n计9注\n"},
      {"tolerant: --min replaces the scheme's settings, the rest defaults",
       {"tolerant", "@/places_tolerance.json", "--min", "0"},
       "",
       0,
       kTolerant28},
      {"tolerant: --tick replaces the scheme's settings, min 0 and max 1",
       {"tolerant", "@/places_tolerance.json", "--tick", "定个位"},
       "",
       0,
       "120 121 122 123 124 125 126 127 128 129\n计10注\n"},
      {"tolerant: one --tick against a scheme's max 2",
       {"tolerant", "@/two_ticked.json", "--tick", "定个位"},
       "",
       0,
       "120 121 122 123 124 125 126 127 128 129\n计10注\n"},
      {"tolerant: a ticked box emptied drops its tick",
       {"tolerant", "@/places_tolerance.json", "--set", "定百位="},
       "",
       0,
       "023 123 223 323 423 523 623 723 823 923\n计10注\n"},
      {"tolerant: emptied boxes bring the scheme's max down with the ticks",
       {"tolerant", "@/two_ticked.json", "--set", "定百位=", "--set", "定十位="},
       "",
       0,
       "003 013 023 033 043 053 063 073 083 093 103 113 123 133 143 153 163 173 183 193 "
       "203 213 223 233 243 253 263 273 283 293 303 313 323 333 343 353 363 373 383 393 "
       "403 413 423 433 443 453 463 473 483 493 503 513 523 533 543 553 563 573 583 593 "
       "603 613 623 633 643 653 663 673 683 693 703 713 723 733 743 753 763 773 783 793 "
       "803 813 823 833 843 853 863 873 883 893 903 913 923 933 943 953 963 973 983 993\n"
       "计100注\n"},
      {"check: a scheme, then numbers",
       {"check", "@/places.json", "123", "124"},
       "",
       0,
       "123\t0\t\n124\t1\t定个位\n"},
  };
  // The two_ticked case with both ticked boxes emptied leaves only 定个位=3, so 100 numbers remain.
  // This shows the scheme's max of 2 is lowered along with the ticks rather than left above zero
  // ticks.
  for (const Case& c : kCases) Check(c);
}

// The tool commands read bases from files or from "-". In "intersect", a.txt holds 001 002 003 and
// b.txt holds 003 002 999 across mixed line breaks, so the common part is 002 003. In three-two,
// 123 and 789 survive because their last two digits, 23 and 89, are in twos.txt. extract keeps 23
// and 56 from 123, 456, 723, printing the repeated 23 once.
TEST_F(CommandLineTest, ToolCommands) {
  const Case kCases[] = {
      {"intersect: last-three bases",
       {"intersect", "@/a.txt", "@/b.txt"},
       "",
       0,
       "002 003\n计2注\n"},
      {"intersect: one base from standard input",
       {"intersect", "@/a.txt", "-"},
       "003,001",
       0,
       "001 003\n计2注\n"},
      {"intersect --two",
       {"intersect", "--two", "@/twos_a.txt", "@/twos_b.txt"},
       "",
       0,
       "06\n计1注\n"},
      {"intersect: an empty base takes no part",
       {"intersect", "@/a.txt", "@/empty.txt"},
       "",
       0,
       "001 002 003\n计3注\n"},
      {"three-two", {"three-two", "@/base.txt", "@/twos.txt"}, "", 0, "123 789\n计：2注\n"},
      {"extract: the result only", {"extract", "@/extract.txt"}, "", 0, "23 56\n计：2注\n"},
  };
  // Note that three-two and extract print their count as "计：N注", unlike the other commands' "计N注";
  // each case checks the exact form.
  for (const Case& c : kCases) Check(c);
}

// The summary of draws.csv, which holds 123, 456 and then 126 as the latest draw. Each row counts
// draws since a digit last appeared in that place. Hundreds: 1 was in the latest draw (0), 4 one
// draw before (1), and digits never drawn show 3, the number of draws. Units: 6 gives 0 and 3
// gives 2.
constexpr const char* kDrawsCsv =
    "期数：3\n"
    "位数：3\n"
    "首期：2004001\n"
    "末期：2004003，开奖号 126\n"
    "跳过：0 行\n"
    "当前遗漏\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
    "百位\t3\t0\t3\t3\t1\t3\t3\t3\t3\t3\n"
    "十位\t3\t3\t0\t3\t3\t1\t3\t3\t3\t3\n"
    "个位\t3\t3\t3\t2\t3\t3\t0\t3\t3\t3\n";

// The draws command with three- and five-digit data, --digits, and the ways a draws file can be
// refused.
TEST_F(CommandLineTest, Draws) {
  // For 排列五 read with --digits 3, the first three digits of each draw are used: 928 and 005. So
  // the latest draw is shown as 005 and the hundreds row has 0 at 0 and 9 at 1.
  const Case kCases[] = {
      {"a file", {"draws", "@/draws.csv"}, "", 0, kDrawsCsv},
      {"standard input",
       {"draws", "-"},
       "2004001 1 2 3\n",
       0,
       "期数：1\n位数：3\n首期：2004001\n末期：2004001，开奖号 123\n跳过：0 行\n"
       "当前遗漏\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
       "百位\t1\t0\t1\t1\t1\t1\t1\t1\t1\t1\n"
       "十位\t1\t1\t0\t1\t1\t1\t1\t1\t1\t1\n"
       "个位\t1\t1\t1\t0\t1\t1\t1\t1\t1\t1\n"},
      {"排列五 read as five digits",
       {"draws", "@/pailiewu.txt"},
       "",
       0,
       "期数：2\n位数：5\n首期：2004001\n末期：2004002，开奖号 00501\n跳过：0 行\n"
       "当前遗漏\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
       "万位\t0\t2\t2\t2\t2\t2\t2\t2\t2\t1\n"
       "千位\t0\t2\t1\t2\t2\t2\t2\t2\t2\t2\n"
       "百位\t2\t2\t2\t2\t2\t0\t2\t2\t1\t2\n"
       "十位\t0\t2\t2\t2\t2\t2\t2\t2\t1\t2\n"
       "个位\t2\t0\t1\t2\t2\t2\t2\t2\t2\t2\n"},
      {"排列五 read as three with --digits 3",
       {"draws", "@/pailiewu.txt", "--digits", "3"},
       "",
       0,
       "期数：2\n位数：3\n首期：2004001\n末期：2004002，开奖号 005\n跳过：0 行\n"
       "当前遗漏\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
       "百位\t0\t2\t2\t2\t2\t2\t2\t2\t2\t1\n"
       "十位\t0\t2\t1\t2\t2\t2\t2\t2\t2\t2\n"
       "个位\t2\t2\t2\t2\t2\t0\t2\t2\t1\t2\n"},
      {"--digits 4",
       {"draws", "@/draws.csv", "--digits", "4"},
       "",
       2,
       "",
       "--digits 只能是 3 或 5，不是 “4”"},
      {"no file", {"draws"}, "", 2, "", "FILE"},
      {"a missing file", {"draws", "@/missing.txt"}, "", 1, "", "missing.txt"},
      {"no draw", {"draws", "@/a.txt"}, "", 1, "", "a.txt：没有开奖号码行"},
      {"five digits where the file has three",
       {"draws", "@/draws.csv", "--digits", "5"},
       "",
       1,
       "",
       "没有 5 位号码的开奖号码行"},
      {"one 期号, two numbers",
       {"draws", "@/two_numbers.txt"},
       "",
       1,
       "",
       "期号 2004001 有两个号码：第 1 行是 123，第 2 行是 124"},
  };
  // The cases above go through Check; the /dev/zero case below is run directly because its path
  // lies outside the fixture folder.
  for (const Case& c : kCases) Check(c);
  // /dev/zero never ends, so the command must stop at its byte limit and fail with status 1
  // instead of reading forever.
  const Ran zero = RunCli({"draws", "/dev/zero"});
  EXPECT_EQ(zero.status, 1);
  EXPECT_NE(zero.err.find("/dev/zero：超过 24000000 字节，不像开奖数据文件"), std::string::npos)
      << zero.err;
}

// draws.csv holds 123, 456, 126 in 期号 order: 定位重号=1 keeps the 243
// numbers with one place of the draw before, which holds 126 (6 of 456) and
// not 456.
TEST_F(CommandLineTest, HistoryConditionsAndBacktest) {
  // History conditions read the draws given by --draws. 定位重号=3 asks for all three places to repeat
  // the latest draw, which leaves only 126 itself, just as one place gives the 243 of the comment
  // above. Without --draws the same condition fails with status 1 and a message on how to load
  // draws.
  const Case kCases[] = {
      {"history of the whole file",
       {"run", "--panel", "three", "--set", "定位重号=3", "--draws", "@/draws.csv"},
       "",
       0,
       "126\n计1注\n"},
      {"check with the history",
       {"check", "--set", "重号=0", "--draws", "@/draws.csv", "126", "345"},
       "",
       0,
       "126\t1\t重号\n345\t0\t\n"},
      {"no draws",
       {"run", "--panel", "three", "--set", "定位重号=3"},
       "",
       1,
       "",
       "“定位重号”是历史条件，要读开奖数据：请先载入开奖数据（用 --draws FILE 给出开奖数据文件）"},
      {"backtest",
       {"backtest", "--panel", "three", "--set", "定位重号=1", "--draws", "@/draws.csv"},
       "",
       0,
       "期号\t开奖号\t注数\t中/错\n"
       "2004002\t456\t243\t错\n"
       "2004003\t126\t243\t中\n"
       "\n验证期数：2 期\n"
       "命中：1 / 2 期\n"
       "命中率：50.0%（95% 区间 9.5% 至 90.5%）\n"
       "随机期望：0.5 期；与随机相当：命中期数在同样注数的随机号码的波动范围之内\n"
       "总注数：486 注（平均每期 243.0 注）\n"
       "成本：972 元\n"
       "奖金：每中一期 1040 元\n"
       "返奖：1040 元\n"
       "返奖率：107.0%\n"
       "最长连错：1 期（随机号码至少这么长的概率 94.1%）\n"
       "当前连错：0 期\n"},
      {"backtest of the last draw, 后二, a prize of 90",
       {"backtest", "--panel", "two", "--draws", "@/draws.csv", "--last", "1", "--prize", "90",
        "--set", "形态=对子"},
       "",
       0,
       "期号\t开奖号\t注数\t中/错\n"
       "2004003\t26\t10\t错\n"
       "\n验证期数：1 期\n"
       "命中：0 / 1 期\n"
       "命中率：0.0%（95% 区间 0.0% 至 79.3%）\n"
       "随机期望：0.1 期；与随机相当：命中期数在同样注数的随机号码的波动范围之内\n"
       "总注数：10 注（平均每期 10.0 注）\n"
       "成本：20 元\n"
       "奖金：每中一期 90 元\n"
       "返奖：0 元\n"
       "返奖率：0.0%\n"
       "最长连错：1 期（随机号码至少这么长的概率 90.0%）\n"
       "当前连错：1 期\n"},
      {"backtest without draws", {"backtest", "--set", "定胆码=1"}, "", 2, "", "--draws"},
      {"backtest with a prize past the highest",
       {"backtest", "--draws", "@/draws.csv", "--prize", "inf"},
       "",
       2,
       "",
       "--prize：奖金应为 0 至 100000000 元"},
      {"backtest with a prize below 0",
       {"backtest", "--draws", "@/draws.csv", "--prize=-5"},
       "",
       2,
       "",
       "--prize：奖金应为 0 至 100000000 元"},
      {"backtest of one draw",
       {"backtest", "--draws", "-"},
       "2004001 123\n",
       1,
       "",
       "开奖数据只有 1 期"},
      {"backtest with a tolerance that does not apply",
       {"backtest", "--draws", "@/draws.csv", "--set", "定胆码=1", "--tick", "定胆码", "--min", "2",
        "--max", "2"},
       "",
       1,
       "",
       "容错设置有误"},
  };
  // The backtest figures follow from the cases. Two draws at 243 numbers each give 486 numbers,
  // costing 972 at 2 per number. One hit pays 1040, and 1040/972 gives 107.0%. A miss has
  // probability 0.757, so a miss streak of at least 1 in two draws has probability 1 − 0.243² ≈
  // 94.1%.
  for (const Case& c : kCases) Check(c);

  // The JSON report is built from the full draws path instead of "@/" because RunCli is called
  // directly. Field order and spacing are only checked within each quoted part.
  const Ran json = RunCli({"backtest", "--panel", "three", "--set", "定位重号=1", "--draws",
                           folder_.path().string() + "/draws.csv", "--json"});
  // This shows any error text if the JSON run fails.
  EXPECT_EQ(json.status, 0) << json.err;
  // Each part is a fragment of the expected JSON that must appear somewhere in the output; the
  // fragments themselves may come in any order.
  for (const char* part :
       {"{\n  \"panel\": \"last_three\",\n  \"draws_tested\": 2,\n  \"hits\": 1,\n  \"hit_rate\": "
        "0.5,",
        "\"total_count\": 486,", "\"cost\": 972.0,", "\"winnings\": 1040.0,",
        "\"longest_miss_streak\": 1,", "\"current_miss_streak\": 0,",
        "\"draws\": [\n    {\n      \"issue\": \"2004002\",\n      \"number\": \"456\",\n"
        "      \"count\": 243,\n      \"hit\": false\n    },"}) {
    // The whole output is printed on failure so the missing fragment can be spotted.
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
  }
  // 和值=0 keeps only 00, and 形态=非对子 removes it. Nothing is bought, the cost is 0, and the return
  // ratio must come out as JSON null rather than a division by zero.
  const Ran nothing_bought =
      RunCli({"backtest", "--panel", "two", "--set", "和值=0", "--set", "形态=非对子", "--draws",
              folder_.path().string() + "/draws.csv", "--json"});
  // Only the null return ratio is checked here; the rest of this JSON report is not compared.
  EXPECT_NE(nothing_bought.out.find("\"return_ratio\": null,"), std::string::npos)
      << nothing_bought.out;
}

// --last counts draws: anything but a whole number from 1 is a usage error,
// never a count wrapped round to "every draw"; a count past the draws is
// cut to the most there are.
TEST_F(CommandLineTest, BacktestLastIsAWholeNumberFromOne) {
  // Builds a backtest command line whose --last value travels as a single "--last=VALUE" argument.
  // This makes negative values reach the option rather than being read as another option.
  const auto backtest_last = [](std::string last) {
    return std::vector<std::string>{"backtest", "--set",       "定位重号=1",
                                    "--draws",  "@/draws.csv", std::move(last)};
  };
  // Each refusal must quote the value exactly as typed and end the line, and only an oversized
  // value gets the "太大" message.
  const Case kCases[] = {
      {"-1", backtest_last("--last=-1"), "", 2, "", "--last 的值 “-1” 不是正整数\n"},
      {"-7990", backtest_last("--last=-7990"), "", 2, "", "--last 的值 “-7990” 不是正整数\n"},
      {"0", backtest_last("--last=0"), "", 2, "", "--last 的值 “0” 不是正整数\n"},
      {"a word", backtest_last("--last=x"), "", 2, "", "--last 的值 “x” 不是正整数\n"},
      {"a decimal", backtest_last("--last=1.5"), "", 2, "", "--last 的值 “1.5” 不是正整数\n"},
      {"a sign", backtest_last("--last=+1"), "", 2, "", "--last 的值 “+1” 不是正整数\n"},
      {"hexadecimal", backtest_last("--last=0x10"), "", 2, "", "--last 的值 “0x10” 不是正整数\n"},
      {"past what the option holds", backtest_last("--last=99999999999999999999"), "", 2, "",
       "--last 的值 “99999999999999999999” 太大\n"},
  };
  // These bad --last values all run through Check and must each exit with status 2.
  for (const Case& c : kCases) Check(c);
  // Past the draws, cut to the two there are; a leading zero is no error.
  for (const char* last : {"--last=100000", "--last=010", "--last=2"}) {
    // Each of these must succeed and test both draws. 100000 is cut to 2. 010 is above 2 however
    // it is read, so it is also cut to 2. 2 is exact.
    const Ran ran = RunCli({"backtest", "--set", "定位重号=1", "--draws",
                            (folder_.path() / "draws.csv").string(), last},
                           "");
    // Any error text is printed if one of these runs fails.
    EXPECT_EQ(ran.status, 0) << last << "\n" << ran.err;
    // Only the count of tested draws is checked; the rest of the report is covered by the earlier
    // backtest case.
    EXPECT_NE(ran.out.find("验证期数：2 期"), std::string::npos) << last << "\n" << ran.out;
  }
}

// Mistakes in the command line itself exit with status 2, before any input is judged. The
// "standard input twice" case gives "-" for two bases at once.
TEST_F(CommandLineTest, UsageErrorsExitTwo) {
  // Each case names the option, key or placeholder the message must contain, such as KEY=TEXT,
  // FILE or --panel.
  const Case kCases[] = {
      {"no command", {}, "", 2, "", "请给出一个命令"},
      {"an unknown command", {"shrink"}, "", 2, "", "“shrink” 不是命令"},
      {"an unknown option", {"run", "--sett", "定胆码=1"}, "", 2, "", "--sett"},
      {"--set without \"=\"", {"run", "--set", "定胆码"}, "", 2, "", "KEY=TEXT"},
      {"an unknown key", {"run", "--set", "定胆马=1"}, "", 2, "", "定胆马"},
      {"an unknown ticked key",
       {"tolerant", "--set", "定胆码=1", "--tick", "定胆"},
       "",
       2,
       "",
       "定胆"},
      {"a key given twice",
       {"run", "--set", "定胆码=1", "--set-file", "定胆码=-"},
       "1",
       2,
       "",
       "定胆码"},
      {"keys of both panels",
       {"run", "--set", "定胆码=1", "--set", "保留胆码=1"},
       "",
       2,
       "",
       "保留胆码"},
      {"a scheme of both panels", {"run", "@/both.json"}, "", 2, "", "--panel"},
      {"no panel at all", {"run"}, "", 2, "", "--panel"},
      {"--panel against the keys",
       {"run", "--panel", "two", "--set", "定胆码=1"},
       "",
       2,
       "",
       "--panel"},
      {"an unknown panel", {"run", "--panel", "four"}, "", 2, "", "four"},
      {"--min not a number", {"tolerant", "--set", "定胆码=1", "--min", "x"}, "", 2, "", "x"},
      {"check without numbers", {"check", "@/places.json"}, "", 2, "", "NUMBER"},
      {"intersect without files", {"intersect"}, "", 2, "", "FILE"},
      {"three-two with one base", {"three-two", "@/base.txt"}, "", 2, "", "TWOS"},
      {"standard input twice", {"intersect", "-", "-"}, "001", 2, "", "只能读取一次标准输入"},
      {"save without a file", {"save", "--set", "定胆码=1"}, "", 2, "", "SCHEME"},
      {"save: ticks of both panels",
       {"save", "@/new.json", "--set", "定胆码=1", "--set", "保留胆码=1", "--tick", "定胆码",
        "--tick", "保留胆码"},
       "",
       2,
       "",
       "--tick"},
      {"save: tolerance without conditions",
       {"save", "@/new.json", "--max", "0"},
       "",
       2,
       "",
       "--set"},
  };
  // Every usage error in this table must exit with status 2.
  for (const Case& c : kCases) Check(c);
}

// Command lines that parse but whose values, files or numbers are wrong exit with status 1. The
// "--" case shows that "-1" after it is a number to check and not a scheme read from standard
// input.
TEST_F(CommandLineTest, BadInputExitsOne) {
  // The 11-character digit box and the embedded line breaks test the box limits. The tolerance
  // cases show min above max, or max above the number ticked, are input errors rather than usage
  // errors.
  const Case kCases[] = {
      {"a digit box of 11 characters", {"run", "--set", "定胆码=12345678901"}, "", 1, "", "定胆码"},
      {"a line break in a digit box",
       {"run", "--set-file", "定胆码=@/one_line_break.txt"},
       "",
       1,
       "",
       "one_line_break.txt（定胆码）：数字框只能有一行"},
      {"a line break in a bold group", {"run", "--set", "胆组①=12\n=1"}, "", 1, "", "胆组①"},
      {"a list that is not UTF-8",
       {"run", "--set-file", "保留直选大底=-"},
       "001 \xff\xfe",
       1,
       "",
       "标准输入（保留直选大底）：不是有效的 UTF-8 文本"},
      {"a missing file",
       {"run", "--set-file", "保留直选大底=@/missing.txt"},
       "",
       1,
       "",
       "missing.txt：文件或文件夹不存在"},
      {"a folder as a base", {"intersect", "@/"}, "", 1, "", "：这是文件夹，不是文件"},
      {"a missing scheme",
       {"run", "@/missing.json"},
       "",
       1,
       "",
       "missing.json”：文件或文件夹不存在"},
      {"a scheme with an unknown key", {"run", "@/typo.json"}, "", 1, "", "定胆马"},
      {"a scheme that is not JSON", {"run", "-"}, "{\"format\": ", 1, "", "方案文件 “标准输入”"},
      {"check: not a member", {"check", "@/places.json", "1234"}, "", 1, "", "1234"},
      {"check: after \"--\" \"-1\" is a number, not a scheme",
       {"check", "--set", "定胆码=1", "--", "-1"},
       "",
       1,
       "",
       "“-1” 不是后三栏的号码"},
      {"check: a last-three number on the last-two panel",
       {"check", "--set", "保留十位=1", "123"},
       "",
       1,
       "",
       "123"},
      {"tolerant: a ticked key not filled",
       {"tolerant", "--set", "定百位=1", "--tick", "定十位"},
       "",
       1,
       "",
       "定十位"},
      {"tolerant: min above max",
       {"tolerant", "--set", "定百位=1", "--set", "定十位=2", "--min", "2", "--max", "1"},
       "",
       1,
       "",
       "容错设置有误"},
      {"tolerant: max above the number ticked",
       {"tolerant", "--set", "定百位=1", "--set", "定十位=2", "--tick", "定百位", "--max", "2"},
       "",
       1,
       "",
       "容错设置有误"},
      {"extract: an empty base", {"extract", "@/empty.txt"}, "", 1, "", "请输入后三大底"},
  };
  // Every bad-input case here must exit with status 1.
  for (const Case& c : kCases) Check(c);
}

// Every file is read only up to the most a box can hold: a device that never
// ends is refused with its name and the limit, and a pipe is read within it.
TEST_F(CommandLineTest, ReadsNoMoreThanABoxHolds) {
  // An endless device given as a base must be refused with status 1, and nothing may be printed on
  // standard output.
  const Ran zero = RunCli({"intersect", "/dev/zero"});
  EXPECT_EQ(zero.status, 1);
  EXPECT_EQ(zero.out, "");
  EXPECT_NE(zero.err.find("/dev/zero：超过 24000000 字节"), std::string::npos) << zero.err;

  // A digit box has a far smaller limit than a base, and the message names both the limit and the
  // key.
  const Ran digit_box = RunCli({"run", "--set-file", "定胆码=/dev/zero"});
  EXPECT_EQ(digit_box.status, 1);
  EXPECT_NE(digit_box.err.find("/dev/zero：超过 30 字节，定胆码 的数字框容纳不下"),
            std::string::npos)
      << digit_box.err;

  // Standard input from a pipe just past the limit, and one within it.
  const std::vector<std::string> shell = {"sh", "-c", "head -c \"$1\" /dev/zero | \"$0\" \"$2\" -"};
  // Standard input here comes from the pipe inside the shell, so the empty `input` string goes
  // only to sh.
  const Ran past = RunCli({"24000001", "extract"}, "", shell);
  EXPECT_EQ(past.status, 1);
  EXPECT_NE(past.err.find("超过 24000000 字节，BASE 的号码框容纳不下"), std::string::npos)
      << past.err;
  // With no arguments, the program's path becomes bash's $0. Each <(printf …) gives the program a
  // pipe path, so two pipes are read within the limit and intersect to 002.
  const Ran process_substitution =
      RunCli({}, "", {"bash", "-c", "\"$0\" intersect <(printf '001 002') <(printf '002')"});
  EXPECT_EQ(process_substitution.status, 0) << process_substitution.err;
  EXPECT_EQ(process_substitution.out, "002\n计1注\n");
}

// The command list of --help is read as a user reads it: a line per command
// under its heading, the command's name first. (The program's description
// names none of them as a word of its own.)
std::vector<std::string> ListedCommands(const std::string& help) {
  std::vector<std::string> listed;
  const std::size_t heading = help.find("\n命令:\n");
  if (heading == std::string::npos) return listed;
  std::istringstream lines(help.substr(heading + std::string_view("\n命令:\n").size()));
  // A line with no space after its name makes find return npos, and substr then takes the rest of
  // the line.
  for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
    listed.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return listed;
}

// Each command's --help must succeed with the program's usage line and the standard help option,
// and must print nothing on standard error.
TEST_F(CommandLineTest, HelpOnEveryCommand) {
  // The list order matters: the top-level help is compared against this vector element by element.
  const std::vector<std::string> kCommands = {"run",      "tolerant",  "stats",     "check",
                                              "backtest", "intersect", "three-two", "extract",
                                              "save",     "draws",     "trend"};
  // Each command's help is checked on its own, so one bad help text names its command.
  for (const std::string& command : kCommands) {
    const Ran ran = RunCli({command, "--help"});
    EXPECT_EQ(ran.status, 0) << command;
    EXPECT_NE(ran.out.find("用法: numshrink-cli " + command), std::string::npos) << command << ":\n"
                                                                                 << ran.out;
    EXPECT_NE(ran.out.find("-h,--help                   显示此帮助后退出"), std::string::npos)
        << command << ":\n"
        << ran.out;
    // Chinese throughout: no sentence in English among the option names.
    std::smatch english;
    // Three Latin words in a row separated by single spaces count as an English sentence. Single
    // option names and placeholders such as KEY=TEXT do not match.
    EXPECT_FALSE(std::regex_search(ran.out, english, std::regex("[A-Za-z]+ [A-Za-z]+ [A-Za-z]+")))
        << command << ": " << english.str();
    EXPECT_EQ(ran.err, "") << command;
  }
  const Ran ran = RunCli({"--help"});
  EXPECT_EQ(ran.status, 0);
  // The top-level help must list exactly these commands, in this order, under its heading.
  EXPECT_EQ(ListedCommands(ran.out), kCommands) << ran.out;
  EXPECT_NE(ran.out.find("保留组选单式"), std::string::npos) << "the keys are listed";
  // Value sets of both panels are listed with their values; the indented line shows 和值 with 0-27
  // for three digits and 0-18 for two.
  for (const char* value_set : {"    和值：0-27\n", "    组六形态：顺子 半顺 杂六\n",
                                "    和值：0-18\n", "    形态：对子 非对子\n"}) {
    EXPECT_NE(ran.out.find(value_set), std::string::npos)
        << "listed with its values: " << value_set;
  }
}

// CLI11's own usage errors are told in the program's words, the names of
// options and arguments as typed.
TEST_F(CommandLineTest, UsageErrorsInChinese) {
  // The full message line, including the "numshrink-cli: " prefix and the final newline, must
  // appear in standard error. This checks that the library's own usage errors are reworded with
  // the option and argument names as typed.
  const Case kCases[] = {
      {"no command",
       {},
       "",
       2,
       "",
       "numshrink-cli: 请给出一个命令\n请用 'numshrink-cli --help' 查看用法。\n"},
      {"an unknown option",
       {"run", "--sett", "定胆码=1"},
       "",
       2,
       "",
       "numshrink-cli: 多余的参数：--sett\n"},
      {"a missing value", {"run", "--set"}, "", 2, "", "numshrink-cli: --set 缺少值\n"},
      {"a value not a number",
       {"tolerant", "--set", "定胆码=1", "--min", "x"},
       "",
       2,
       "",
       "numshrink-cli: --min 的值 “x” 不是整数\n"},
      {"a decimal option's value not a number",
       {"backtest", "--draws", "-", "--prize", "10.5元"},
       "",
       2,
       "",
       "numshrink-cli: --prize 的值 “10.5元” 不是数\n"},
      {"a missing argument", {"extract"}, "", 2, "", "numshrink-cli: 缺少 BASE\n"},
  };
  // Each of these messages must appear with exit status 2.
  for (const Case& c : kCases) Check(c);
}

}  // namespace
}  // namespace shrink
