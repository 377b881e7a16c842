// numshrink-cli trend as a script meets it: the chart's text is what the
// engine gives the windows to copy, the JSON object holds the table as data,
// and the options are refused as the other commands refuse them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/trend_table.h"
#include "history/draw_file.h"
#include "tests/cli/cli_process.h"

namespace shrink {
namespace {

using test_support::Ran;
using test_support::RunCli;
using test_support::ScratchFolder;

// Five draws of five digits, newest first as many files keep them.
constexpr std::string_view kDraws =
    "2004005 9 2 8 8 2\n2004004 0 0 5 0 1\n2004003 1 1 1 1 1\n2004002 3 4 4 5 5\n"
    "2004001 7 7 3 3 9\n";

// Each test gets a fresh scratch folder holding kDraws as draws.txt, and file_ is the path that
// Write returned for it.
class TrendCommandTest : public testing::Test {
 protected:
  // file_ is built by calling Write on folder_, which works only because folder_ is declared above
  // file_ and so is constructed first; swapping the two members would call Write on a folder not
  // yet built.
  TrendCommandTest() : file_(folder_.Write("draws.txt", kDraws)) {}

  // The engine's text of the same draws, as a window would copy it.
  [[nodiscard]] static std::string EngineText(const Panel& panel, int width, std::size_t last) {
    // Builds the expected output from the library rather than from a literal: kDraws is parsed at
    // `width`, the trend of `panel` is taken over its last `last` draws and rendered with
    // TrendText, so the command must print exactly what the engine renders.
    return TrendText(Trend(panel, ParseDraws(kDraws, "draws.txt", width).draws, last));
  }

  ScratchFolder folder_;
  std::string file_;
};

TEST_F(TrendCommandTest, PrintsWhatTheWindowsCopy) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const Panel* panel;
    int width;
    std::size_t last;
  };
  // Each case pairs command options with the panel, width and window given to the engine. No
  // options means the last-three panel, width 0 and 50 draws, and --last 9999 on the five-draw
  // file must match a window of 5.
  const Case kCases[] = {
      {"the defaults: 后三 of the last 50", {}, &kLastThreePanel, 0, 50},
      {"后二 of the last 2", {"--panel", "two", "--last", "2"}, &kLastTwoPanel, 0, 2},
      {"five digits read as three", {"--digits", "3", "--last", "3"}, &kLastThreePanel, 3, 3},
      {"--last past the draws shows them all", {"--last", "9999"}, &kLastThreePanel, 0, 5},
  };
  for (const Case& c : kCases) {
    // The file path always comes right after the command name, and the case's options follow it.
    std::vector<std::string> args = {"trend", file_};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Ran ran = RunCli(args);
    EXPECT_EQ(ran.status, 0) << c.name << "\n" << ran.err;
    EXPECT_EQ(ran.err, "") << c.name;
    EXPECT_EQ(ran.out, EngineText(*c.panel, c.width, c.last)) << c.name;
  }
  // From standard input too.
  const Ran piped = RunCli({"trend", "-", "--last", "1"}, kDraws);
  // A dash reads the draws from standard input, fed here with the same text as the file.
  EXPECT_EQ(piped.out, EngineText(kLastThreePanel, 0, 1));
}

TEST_F(TrendCommandTest, TheJsonObjectHoldsTheTable) {
  // Oldest first, the last-two digits run 39 55 11 01 82, so a window of two leaves rows 01 and
  // 82. Their omissions still count back through the older draws: 十位 digit 3 last stood there in
  // 2004001, three draws before 2004004.
  const Ran ran = RunCli({"trend", file_, "--panel", "two", "--last", "2", "--json"});
  ASSERT_EQ(ran.status, 0) << ran.err;
  // 后二 of 73339 45455 11111 | 00501 92882: the window is the last two.
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "panel": "last_two",
    "places": ["十位", "个位"],
    "rows": [
      {"issue": "2004004", "number": "01",
       "omissions": [[0, 1, 4, 3, 4, 2, 4, 4, 4, 4], [4, 0, 4, 4, 4, 2, 4, 4, 4, 3]],
       "sum": 1, "span": 1, "form": "非对子"},
      {"issue": "2004005", "number": "82",
       "omissions": [[1, 2, 5, 4, 5, 3, 5, 5, 0, 5], [5, 1, 0, 5, 5, 3, 5, 5, 5, 4]],
       "sum": 10, "span": 6, "form": "非对子"}
    ],
    "summary": {
      "times": [[1, 0, 0, 0, 0, 0, 0, 0, 1, 0], [0, 1, 1, 0, 0, 0, 0, 0, 0, 0]],
      "max_omission": [[1, 2, 5, 4, 5, 3, 5, 5, 4, 5], [5, 1, 4, 5, 5, 3, 5, 5, 5, 4]],
      "mean_omission": [[0.5, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 0.5, 2.0],
                        [2.0, 0.5, 0.5, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0]],
      "current_omission": [[1, 2, 5, 4, 5, 3, 5, 5, 0, 5], [5, 1, 0, 5, 5, 3, 5, 5, 5, 4]],
      "p_current": [[0.9, 0.81, 0.59049, 0.6561, 0.59049, 0.729, 0.59049, 0.59049, 1.0, 0.59049],
                    [0.59049, 0.9, 1.0, 0.59049, 0.59049, 0.729, 0.59049, 0.59049, 0.59049,
                     0.6561]],
      "expected_times": 0.2
    }
  })");
  const nlohmann::json got = nlohmann::json::parse(ran.out);
  // Integer-valued parts are compared exactly, and only the floating summaries below get a
  // tolerance.
  for (const char* key : {"panel", "places", "rows"}) EXPECT_EQ(got[key], expected[key]) << key;
  for (const char* key : {"times", "max_omission", "mean_omission", "current_omission"}) {
    EXPECT_EQ(got["summary"][key], expected["summary"][key]) << key;
  }
  for (std::size_t place = 0; place < 2; ++place) {
    for (std::size_t digit = 0; digit < 10; ++digit) {
      // Each expected p_current equals 0.9 raised to the current omission beside it, so an
      // omission of 5 gives 0.59049; these are compared within 1e-12 rather than exactly.
      EXPECT_NEAR(got["summary"]["p_current"][place][digit].get<double>(),
                  expected["summary"]["p_current"][place][digit].get<double>(), 1e-12)
          << place << " " << digit;
    }
  }
  EXPECT_NEAR(got["summary"]["expected_times"].get<double>(), 0.2, 1e-12);
}

// Usage errors exit 2 and a file that cannot be read exits 1. In every case standard output stays
// empty and standard error holds the given fragment.
TEST_F(TrendCommandTest, RefusedOptions) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err_has;
  };
  const Case kCases[] = {
      {"no file", {"trend"}, 2, "DRAWS"},
      {"--last 0", {"trend", file_, "--last=0"}, 2, "--last 的值 “0” 不是正整数"},
      {"--last -1", {"trend", file_, "--last=-1"}, 2, "--last 的值 “-1” 不是正整数"},
      {"an unknown panel", {"trend", file_, "--panel", "four"}, 2, "--panel “four”"},
      {"--digits 4", {"trend", file_, "--digits", "4"}, 2, "--digits 只能是 3 或 5"},
      {"a missing file", {"trend", file_ + ".missing"}, 1, "draws.txt.missing"},
  };
  for (const Case& c : kCases) {
    const Ran ran = RunCli(c.args);
    EXPECT_EQ(ran.status, c.status) << c.name << "\n" << ran.err;
    EXPECT_EQ(ran.out, "") << c.name;
    EXPECT_NE(ran.err.find(c.err_has), std::string::npos) << c.name << "\n" << ran.err;
  }
}

}  // namespace
}  // namespace shrink
