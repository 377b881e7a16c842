// Reading and writing scheme files: what is taken, what is refused and how
// the message names it, and the exact text written.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "schemes/scheme.h"
#include "tests/support/repeat.h"

namespace shrink {
namespace {

// The opening of a valid header object, left unclosed so that each case can append its own members
// and the closing brace. It is 43 bytes long, so a case that closes it at once puts the "}" at
// byte 44 and any stray text from byte 45 on.
const std::string kHead = R"({"format": "numshrink-scheme", "version": 1)";

using test_support::Repeat;

// The message of the refusal, or a note that nothing was refused.
std::string RefusalOf(std::string_view bytes) {
  // A refusal must come as a SchemeError; any other exception fails the test. The file name passed
  // here is the one each expected message quotes.
  try {
    (void)ParseScheme(bytes, "方案.json");
  } catch (const SchemeError& error) {
    return error.what();
  }
  // A scheme taken by mistake yields this marker, so the case fails on the comparison instead of
  // passing unnoticed.
  return "(taken)";
}

// One refusal case: `name` labels a failure, and `bytes` is the whole content of the file.
struct Refused {
  const char* name;
  std::string bytes;
  std::string reason;  // the message after "方案文件 “方案.json”："
};

void ExpectRefusals(const std::vector<Refused>& cases) {
  for (const Refused& c : cases) {
    // Every refusal message begins with the quoted file name, so each case lists only what follows
    // it.
    EXPECT_EQ(RefusalOf(c.bytes), "方案文件 “方案.json”：" + c.reason) << c.name;
  }
}

// In these cases the answer follows the first character after an optional byte order mark and
// blank space: a brace means a scheme, and anything else does not. Validity is not judged here, so
// broken JSON behind a brace still goes to ParseScheme and is refused there as a scheme.
TEST(LooksLikeSchemeTest, ToldFromDrawsByContent) {
  EXPECT_TRUE(LooksLikeScheme("{\"format\": \"numshrink-scheme\"}"));
  EXPECT_TRUE(LooksLikeScheme("\xEF\xBB\xBF\r\n  {"));
  EXPECT_TRUE(LooksLikeScheme("{ not even JSON"));  // refused by ParseScheme, as a scheme
  EXPECT_FALSE(LooksLikeScheme("期号,日期,号码\n2002001,2002-01-01,073\n"));
  EXPECT_FALSE(LooksLikeScheme("2011078 2011-03-26 2 4 6\r\n"));
  EXPECT_FALSE(LooksLikeScheme(""));
  EXPECT_FALSE(LooksLikeScheme("\xC6\xDA\xBA\xC5,{"));  // GBK 期号 first
}

// Positions are given as line, column and byte offset, each counted from one. Only the
// newer-version case holds two faults: besides version 3 it has the unknown key "new". Its message
// names only the version, so a file from a later numshrink is refused as too new before its keys
// are looked at. A format that is not a string gets the same message as a wrong format string.
TEST(ParseSchemeTest, RefusesWhatIsNotAScheme) {
  ExpectRefusals({
      {"empty", "", "文件是空的"},
      {"plain text", "定胆码 1", "不是有效的 JSON：第 1 行第 1 列（第 1 字节）"},
      {"a comma too many", "{\n  \"format\": \"numshrink-scheme\",\n  \"version\": 1,,\n}",
       "不是有效的 JSON：第 3 行第 16 列（第 50 字节）"},
      {"cut short", kHead, "不是有效的 JSON：内容不完整，在第 1 行第 44 列（第 44 字节）结束"},
      {"a comment", kHead + "} // mine", "不是有效的 JSON：第 1 行第 46 列（第 46 字节）"},
      {"text after the object", kHead + "} {}", "不是有效的 JSON：第 1 行第 46 列（第 46 字节）"},
      {"a lone surrogate escape", kHead + R"(, "name": "\ud800"})",
       "不是有效的 JSON：第 1 行第 61 列（第 61 字节）"},
      {"a number out of range", kHead + R"(, "name": 1e400})", "不是有效的 JSON：有数值超出范围"},
      {"Latin-1 in a value", kHead + ", \"name\": \"caf\xE9\"}",
       "不是 UTF-8 文本：第 1 行第 58 列（第 58 字节）"},
      {"GBK after a line of Chinese", "{\"name\": \"号码\",\n\"x\": \"\xB6\xA8\"}",
       "不是 UTF-8 文本：第 2 行第 7 列（第 26 字节）"},
      {"a stray byte outside strings", kHead + "}\x80",
       "不是 UTF-8 文本：第 1 行第 45 列（第 45 字节）"},
      {"an array", "[]", "内容应为一个 JSON 对象 {…}，不是 numshrink 方案文件"},
      {"a string", "\"numshrink-scheme\"", "内容应为一个 JSON 对象 {…}，不是 numshrink 方案文件"},
      {"no format", R"({"version": 1})", "缺少 “format”，不是 numshrink 方案文件"},
      {"another format", R"({"format": "other-scheme", "version": 1})",
       "“format” 不是 “numshrink-scheme”，不是 numshrink 方案文件"},
      {"format not a string", R"({"format": 1, "version": 1})",
       "“format” 不是 “numshrink-scheme”，不是 numshrink 方案文件"},
      {"no version", R"({"format": "numshrink-scheme"})", "缺少 “version”"},
      {"a newer version", R"({"format": "numshrink-scheme", "version": 3, "new": 1})",
       "由更新版本的 numshrink 保存（“version” 为 3），请更新 numshrink 后再打开"},
      {"version 0", R"({"format": "numshrink-scheme", "version": 0})", "“version” 应为正整数"},
      {"version -1", R"({"format": "numshrink-scheme", "version": -1})", "“version” 应为正整数"},
      {"version 1.5", R"({"format": "numshrink-scheme", "version": 1.5})", "“version” 应为正整数"},
      {"version as text", R"({"format": "numshrink-scheme", "version": "1"})",
       "“version” 应为正整数"},
  });
}

// Each value must be text that fits its box. A digit box takes at most 10 characters on one line,
// a bold group at most 32767 on one line, and a number box at most 2,000,000 lines. For an unknown
// key, the message points to the panel that owns the name when there is one. A name no panel
// knows, such as one from a later numshrink, gets no hint.
TEST(ParseSchemeTest, RefusesUnknownKeysAndValuesTheBoxesCannotHold) {
  // The line-count case repeats the escaped break 2,000,000 times, and n breaks make n + 1 lines,
  // so it has 2,000,001, one over. A U+2028 line separator counts as a break in a digit box, just
  // as CR LF does.
  ExpectRefusals({
      {"an unknown panel", kHead + R"(, "last_four": {}})", "有未知的键 “last_four”"},
      {"a misspelt top-level key", kHead + R"(, "Name": "x"})", "有未知的键 “Name”"},
      {"a condition outside its panel", kHead + R"(, "定胆码": "1"})",
       "有未知的键 “定胆码”，条件应写在 “last_three” 中"},
      {"name not text", kHead + R"(, "name": 5})", "“name” 应为文本"},
      {"a panel not an object", kHead + R"(, "last_three": "1"})", "“last_three” 应为 JSON 对象"},
      {"a misspelt condition", kHead + R"(, "last_three": {"定胆吗": "1"}})",
       "“last_three” 中有未知的条件 “定胆吗”"},
      {"the other panel's condition", kHead + R"(, "last_two": {"定胆码": "1"}})",
       "“last_two” 中有未知的条件 “定胆码”，它是 “last_three” 的条件"},
      {"a number", kHead + R"(, "last_three": {"定胆码": 1}})",
       "“last_three” 中 “定胆码” 的值应为文本"},
      {"null", kHead + R"(, "last_two": {"保留胆码": null}})",
       "“last_two” 中 “保留胆码” 的值应为文本"},
      {"a list", kHead + R"(, "last_three": {"保留直选大底": ["001"]}})",
       "“last_three” 中 “保留直选大底” 的值应为文本"},
      {"eleven digits", kHead + R"(, "last_three": {"杀百位": "01234567890"}})",
       "“last_three” 中 “杀百位” 的值：数字框最多容纳 10 个字符，这里有 11 个"},
      {"a digit box over two lines", kHead + R"(, "last_two": {"保留个位": "1\r\n2"}})",
       "“last_two” 中 “保留个位” 的值：数字框只能有一行，不能换行"},
      {"a bold group over two lines", kHead + R"(, "last_three": {"胆组③": "123\n=1"}})",
       "“last_three” 中 “胆组③” 的值：胆组框只能有一行，不能换行"},
      {"a bold group too long",
       kHead + R"(, "last_three": {"胆组①": ")" + Repeat("1", 32'768) + "\"}}",
       "“last_three” 中 “胆组①” 的值：胆组框最多容纳 32767 个字符，这里有 32768 个"},
      {"a value its family lacks", kHead + R"(, "last_three": {"和值": "10 30"}})",
       "“last_three” 中 “和值”中没有 “30” 这个值（可取 0 至 27）"},
      {"a backwards range", kHead + R"(, "last_two": {"和值": "9-2"}})",
       "“last_two” 中 “和值”的范围 “9-2” 前大后小，应写作 “2-9”"},
      {"a value set of the other panel", kHead + R"(, "last_two": {"组六形态": "顺子"}})",
       "“last_two” 中有未知的条件 “组六形态”，它是 “last_three” 的条件"},
      {"a shared value set outside a panel", kHead + R"(, "形态": "组六"})",
       "有未知的键 “形态”，条件应写在 “last_three” 或 “last_two” 中"},
      // What a numshrink without a condition says of a scheme that has it.
      {"a condition of a later numshrink", kHead + R"(, "last_three": {"跨度形态": "1"}})",
       "“last_three” 中有未知的条件 “跨度形态”"},
      {"a line separator in a digit box", kHead + R"(, "last_three": {"定胆码": "1\u20282"}})",
       "“last_three” 中 “定胆码” 的值：数字框只能有一行，不能换行"},
      {"a list of too many lines",
       kHead + R"(, "last_two": {"保留直选单式": ")" + Repeat("\\r\\n", 2'000'000) + "\"}}",
       "“last_two” 中 “保留直选单式” 的值：号码框最多容纳 2000000 行，这里有 2000001 行"},
  });
}

// Duplicate keys are refused in any object of the file, and the message names where the object
// sits: a dotted path for tolerance settings, and "name[]" for an object inside a list. A list in
// "name" is otherwise refused as not being text, as the deep-nesting case shows, so duplicates are
// caught before values are checked.
TEST(ParseSchemeTest, RefusesAKeyGivenTwice) {
  ExpectRefusals({
      {"name twice", kHead + R"(, "name": "a", "name": "b"})", "键 “name” 出现了两次"},
      {"定胆码 twice", kHead + R"(, "last_three": {"定胆码": "1", "杀百位": "0", "定胆码": "2"}})",
       "“last_three” 中的键 “定胆码” 出现了两次"},
      {"a panel twice", kHead + R"(, "last_two": {}, "last_two": {"保留胆码": "1"}})",
       "键 “last_two” 出现了两次"},
      {"min twice",
       kHead + R"(, "last_three": {"定胆码": "1"}, "tolerance": {"last_three": )"
               R"({"conditions": ["定胆码"], "min": 0, "min": 1, "max": 1}}})",
       "“tolerance.last_three” 中的键 “min” 出现了两次"},
      {"inside a list", kHead + R"(, "name": [{"a": 1, "a": 2}]})",
       "“name[]” 中的键 “a” 出现了两次"},
  });
}

// Ticked conditions must be filled boxes of that panel, each ticked once, with min ≤ max ≤ the
// number ticked. Min 2 against max 1 is refused even though max 1 does not exceed the two ticked;
// one tick with max 2 breaks the second bound. Min and max must be non-negative integers, not text
// or fractions, and 4294967296, which is 2^32, is refused as too large.
TEST(ParseSchemeTest, RefusesBadTolerance) {
  // The base fills 定胆码 and 杀百位, so only these two may be ticked. It has no last_two panel, which
  // is the only reason the last_two settings below are refused: nothing ticked with min and max 0
  // is taken in TakesSchemes.
  const std::string three = kHead + R"(, "last_three": {"定胆码": "1", "杀百位": "0"})";
  ExpectRefusals({
      {"not an object", three + R"(, "tolerance": []})", "“tolerance” 应为 JSON 对象"},
      {"an unknown panel", three + R"(, "tolerance": {"three": {}}})",
       "“tolerance” 中的 “three” 不是条件栏的名字（应为 “last_three” 或 “last_two”）"},
      {"a panel the scheme does not hold",
       three + R"(, "tolerance": {"last_two": {"conditions": [], "min": 0, "max": 0}}})",
       "“tolerance” 中有 “last_two” 的容错设置，但方案中没有 “last_two”"},
      {"settings not an object", three + R"(, "tolerance": {"last_three": 1}})",
       "“tolerance.last_three” 应为 JSON 对象"},
      {"an unknown key",
       three + R"(, "tolerance": {"last_three": {"conditions": [], "min": 0, "mx": 0}}})",
       "“tolerance.last_three” 中有未知的键 “mx”"},
      {"no max", three + R"(, "tolerance": {"last_three": {"conditions": [], "min": 0}}})",
       "“tolerance.last_three” 中缺少 “max”"},
      {"conditions not a list",
       three + R"(, "tolerance": {"last_three": {"conditions": "定胆码", "min": 0, "max": 1}}})",
       "“tolerance.last_three” 中 “conditions” 应为条件名的列表"},
      {"a condition not text",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["定胆码", 2], "min": 0, "max": 1}}})",
       "“tolerance.last_three” 中 “conditions” 的第 2 项应为文本"},
      {"a misspelt condition",
       three + R"(, "tolerance": {"last_three": {"conditions": ["定胆吗"], "min": 0, "max": 1}}})",
       "“tolerance.last_three” 中有未知的条件 “定胆吗”"},
      {"the other panel's condition",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["保留胆码"], "min": 0, "max": 1}}})",
       "“tolerance.last_three” 中有未知的条件 “保留胆码”，它是 “last_two” 的条件"},
      {"an empty box ticked",
       three + R"(, "tolerance": {"last_three": {"conditions": ["定十位"], "min": 0, "max": 1}}})",
       "“tolerance.last_three”：容错设置有误：勾选的 “定十位” 不是已填写的条件"},
      {"ticked twice",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["定胆码", "定胆码"], "min": 0, "max": 1}}})",
       "“tolerance.last_three”：容错设置有误：“定胆码” 勾选了两次"},
      {"min above max",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["定胆码", "杀百位"], "min": 2, "max": 1}}})",
       "“tolerance.last_three”：容错设置有误：最少错数 2 大于最多错数 1"},
      {"max above the ticked",
       three + R"(, "tolerance": {"last_three": {"conditions": ["定胆码"], "min": 0, "max": 2}}})",
       "“tolerance.last_three”：容错设置有误：最多错数 2 大于勾选的条件数 1"},
      {"a negative min",
       three + R"(, "tolerance": {"last_three": {"conditions": ["定胆码"], "min": -1, "max": 1}}})",
       "“tolerance.last_three” 中 “min” 应为非负整数"},
      {"a fraction",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["定胆码"], "min": 0, "max": 0.5}}})",
       "“tolerance.last_three” 中 “max” 应为非负整数"},
      {"min as text",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["定胆码"], "min": "0", "max": 1}}})",
       "“tolerance.last_three” 中 “min” 应为非负整数"},
      {"a huge max",
       three +
           R"(, "tolerance": {"last_three": {"conditions": ["定胆码"], "min": 0, "max": 4294967296}}})",
       "“tolerance.last_three” 中 “max” 的值 4294967296 过大"},
  });
}

TEST(ParseSchemeTest, RefusesDeepNestingCalmly) {
  // The test expects 100,000 nested brackets under "name" to be refused for the same reason as any
  // list there, not stopped by a nesting limit.
  const std::string deep =
      kHead + R"(, "name": )" + Repeat("[", 100'000) + Repeat("]", 100'000) + "}";
  EXPECT_EQ(RefusalOf(deep), "方案文件 “方案.json”：“name” 应为文本");
}

// The scheme of the example users are shown.
Scheme ExampleScheme() {
  Scheme scheme;
  scheme.name = "optional";
  scheme.panels["last_three"].texts = {
      {"定胆码", "123"}, {"胆组①", "123456=123"}, {"保留直选大底", "001 002\r\n003"}};
  // The settings are the ticked conditions, then min, then max, in the order the file writes them.
  scheme.panels["last_three"].tolerance = ToleranceSettings{{"定胆码", "胆组①"}, 0, 1};
  scheme.panels["last_two"].texts = {{"保留胆码", "5"}};
  return scheme;
}

// Keys in run order (the map holds them in byte order: 保留直选大底 first).
constexpr std::string_view kExampleText = R"({
  "format": "numshrink-scheme",
  "version": 1,
  "name": "optional",
  "last_three": {
    "定胆码": "123",
    "胆组①": "123456=123",
    "保留直选大底": "001 002\r\n003"
  },
  "last_two": {
    "保留胆码": "5"
  },
  "tolerance": {
    "last_three": {
      "conditions": [
        "定胆码",
        "胆组①"
      ],
      "min": 0,
      "max": 1
    }
  }
}
)";

// Each case is parsed and compared whole with its expected Scheme, so dropped empty values,
// rewritten breaks and kept bytes all show up.
TEST(ParseSchemeTest, TakesSchemes) {
  struct Taken {
    const char* name;
    std::string bytes;
    Scheme scheme;
  };
  Scheme empty_panel;
  // operator[] alone creates the panel with no texts, which is all that remains when every value
  // in the panel is empty or is a value set listing no value.
  empty_panel.panels["last_two"];
  Scheme separators;
  separators.panels["last_three"].texts = {
      {"通杀码", " "}, {"定胆码", std::string("1\0", 2)}, {"删除直选大底", "\r\n"}};
  // Settings with nothing ticked and min and max 0 are kept, not dropped.
  separators.panels["last_three"].tolerance = ToleranceSettings{{}, 0, 0};
  // What json.dumps gives of a text file: read as the box reads a paste.
  Scheme script_breaks;
  script_breaks.panels["last_three"].texts = {{"保留直选大底", "001\r\n002\r\n"},
                                              {"删除后三两码", "12\r\n34\r\n\r\n56"}};
  script_breaks.panels["last_two"].texts = {{"删除组选单式", "12\r\n"}};
  // The three forms of the example differ only in layout, key order, a leading byte order mark and
  // CR LF line ends, and each must give the same scheme.
  const Taken kCases[] = {
      {"a script's lone line breaks in lists",
       kHead +
           R"(, "last_three": {"保留直选大底": "001\n002\n", "删除后三两码": "12\u202834\r\r\n56"},)"
           R"( "last_two": {"删除组选单式": "12\r"}})",
       script_breaks},
      {"the example as one line",
       R"({"format": "numshrink-scheme", "version": 1, "name": "optional",
           "last_three": {"定胆码": "123", "胆组①": "123456=123", "保留直选大底": "001 002\r\n003"},
           "last_two": {"保留胆码": "5"},
           "tolerance": {"last_three": {"conditions": ["定胆码", "胆组①"], "min": 0, "max": 1}}})",
       ExampleScheme()},
      {"the example as written", std::string(kExampleText), ExampleScheme()},
      {"keys in any order, a byte order mark, CRLF lines",
       "\xEF\xBB\xBF{\r\n\"last_two\": {\"保留胆码\": \"5\"}, \"tolerance\": {\"last_three\": "
       "{\"max\": 1, \"min\": 0, \"conditions\": [\"定胆码\", \"胆组①\"]}},\r\n\"version\": 1, "
       "\"last_three\": {\"保留直选大底\": \"001 002\\r\\n003\", \"胆组①\": \"123456=123\", "
       "\"定胆码\": \"123\"}, \"name\": \"optional\", \"format\": \"numshrink-scheme\"}\r\n",
       ExampleScheme()},
      {"nothing but the format", kHead + "}", Scheme{}},
      {"an empty panel and an empty value", kHead + R"(, "last_two": {"保留胆码": ""}})",
       empty_panel},
      {"value sets listing no value are empty",
       kHead + R"(, "last_two": {"和值": ",", "形态": " ", "012路定位": "\r\n"}})", empty_panel},
      {"separators, NUL and nothing ticked",
       kHead + R"(, "last_three": {"通杀码": " ", "定胆码": "1\u0000", "删除直选大底": "\r\n"},)"
               R"( "tolerance": {"last_three": {"conditions": [], "min": 0, "max": 0}}})",
       separators},
  };
  for (const Taken& c : kCases) {
    try {
      EXPECT_EQ(ParseScheme(c.bytes, "t.json"), c.scheme) << c.name;
    } catch (const SchemeError& error) {
      // An unexpected refusal is reported with its message and the loop goes on, so one bad case
      // does not hide the rest.
      ADD_FAILURE() << c.name << ": " << error.what();
    }
  }
}

TEST(FormatSchemeTest, WritesKeysInRunOrderIndentedUnescaped) {
  // The written text must match kExampleText byte for byte: two-space indent, one key per line,
  // Chinese written as UTF-8 rather than escaped, and a final newline.
  EXPECT_EQ(FormatScheme(ExampleScheme()), kExampleText);
  // An empty scheme writes no name and no panels, only format and version.
  EXPECT_EQ(FormatScheme(Scheme{}),
            "{\n  \"format\": \"numshrink-scheme\",\n  \"version\": 1\n}\n");
}

TEST(FormatSchemeTest, RoundTrips) {
  Scheme both_full;
  // The quote, backslash and tab in the name must be escaped for the file to parse back to the
  // same name.
  both_full.name = "每天 \"引号\" \\ \t";
  // A 1,000-character line, a four-byte UTF-8 character and two control bytes check that long and
  // unusual content survives the trip.
  both_full.panels["last_three"].texts = {
      {"胆组⑥", "0=3"},
      {"删除后三两码", std::string(1'000, '1') + "\r\n" + "12,\t34"},
      {"定两码差", "\xF0\x9F\x98\x80"},
      {"删除合差", std::string("\x01\x1F", 2)}};
  both_full.panels["last_three"].tolerance = ToleranceSettings{{"删除合差", "胆组⑥"}, 1, 2};
  both_full.panels["last_two"].texts = {{"删除组选单式", "16\t61"}, {"保留十位", "0-1"}};
  // Both panels carry tolerance, and one of them has a nonzero min.
  both_full.panels["last_two"].tolerance = ToleranceSettings{{"保留十位"}, 0, 1};
  Scheme with_empty_texts;
  with_empty_texts.panels["last_three"].texts = {{"定胆码", ""}, {"和值", " , "}};

  // Parsing the written text must give the scheme back, and writing that again must give the same
  // text, so the format is a fixed point for each of these schemes.
  for (const Scheme& scheme : {ExampleScheme(), both_full, Scheme{}}) {
    const std::string text = FormatScheme(scheme);
    EXPECT_EQ(ParseScheme(text, "t.json"), scheme) << text;
    EXPECT_EQ(FormatScheme(ParseScheme(text, "t.json")), text);
  }
  // An empty box is no key of the file, nor a value set that lists no
  // value, and the file is one an older numshrink reads.
  EXPECT_EQ(FormatScheme(with_empty_texts),
            "{\n  \"format\": \"numshrink-scheme\",\n  \"version\": 1,\n  \"last_three\": {}\n}\n");
}

// Value sets go under their keys in the panel's object, after the form's
// boxes, in a version 2 file, so that a numshrink from before them says it
// is too old rather than that a key is unknown; a valid text is kept as
// written, not made canonical.
TEST(FormatSchemeTest, ValueSetsRoundTripInVersionTwo) {
  Scheme scheme;
  scheme.panels["last_three"].texts = {
      {"定胆码", "1"}, {"最小码", "0"}, {"和值", "18 10-15"}, {"形态", "组六"}};
  // The ticks are written in the order given, 和值 before 定胆码, not sorted.
  scheme.panels["last_three"].tolerance = ToleranceSettings{{"和值", "定胆码"}, 0, 1};
  scheme.panels["last_two"].texts = {{"和值", "9"}, {"012路定位", "00,11"}};
  const std::string text = FormatScheme(scheme);
  EXPECT_EQ(text, R"({
  "format": "numshrink-scheme",
  "version": 2,
  "last_three": {
    "定胆码": "1",
    "和值": "18 10-15",
    "形态": "组六",
    "最小码": "0"
  },
  "last_two": {
    "和值": "9",
    "012路定位": "00,11"
  },
  "tolerance": {
    "last_three": {
      "conditions": [
        "和值",
        "定胆码"
      ],
      "min": 0,
      "max": 1
    }
  }
}
)");
  EXPECT_EQ(ParseScheme(text, "t.json"), scheme);

  // Either version is read whatever it holds: this program wrote value sets
  // in version 1 files before, and a version 2 file may have lost its last
  // value set to a hand's edit.
  std::string as_version_one = text;
  // The 12 bytes replaced are exactly "\"version\": 2": 9 for the quoted key, then the colon, the
  // space and the digit. Only the number changes.
  as_version_one.replace(as_version_one.find("\"version\": 2"), 12, "\"version\": 1");
  EXPECT_EQ(ParseScheme(as_version_one, "t.json"), scheme);
  Scheme form_only;
  form_only.panels["last_two"].texts = {{"保留胆码", "5"}};
  // A version 2 file with no value set at all must still be read.
  EXPECT_EQ(ParseScheme(R"({"format": "numshrink-scheme", "version": 2,)"
                        R"( "last_two": {"保留胆码": "5"}})",
                        "t.json"),
            form_only);
  // A value set in either panel makes the file version 2.
  Scheme last_two_only;
  last_two_only.panels["last_two"].texts = {{"保留胆码", "5"}, {"形态", "对子"}};
  EXPECT_NE(FormatScheme(last_two_only).find("\"version\": 2,"), std::string::npos);
}

// A list's line breaks are written as the box reads them, whatever the
// caller held: the file reads back as the window showed it.
TEST(FormatSchemeTest, WritesListBreaksAsCrLf) {
  Scheme lone_breaks;
  lone_breaks.panels["last_three"].texts = {{"保留直选大底", "001\n002\r003"}};
  // Both the lone "\n" and the lone "\r" are written as the escaped pair, and no break is added
  // after the last line.
  EXPECT_EQ(FormatScheme(lone_breaks),
            "{\n  \"format\": \"numshrink-scheme\",\n  \"version\": 1,\n  \"last_three\": {\n"
            "    \"保留直选大底\": \"001\\r\\n002\\r\\n003\"\n  }\n}\n");
}

// Writing throws SchemeError rather than produce a file that reading would refuse, and every
// message starts with the cannot-write prefix. Where the fault is the same, the text after the
// prefix matches the one reading gives.
TEST(FormatSchemeTest, RefusesWhatNoFileMayHold) {
  struct Case {
    const char* name;
    Scheme scheme;
    std::string message;
  };
  Scheme unknown_panel;
  unknown_panel.panels["last_four"];
  Scheme unknown_key;
  unknown_key.panels["last_two"].texts = {{"定胆码", "1"}};
  Scheme too_long;
  too_long.panels["last_three"].texts = {{"定胆码", "01234567890"}};
  Scheme bad_name;
  bad_name.name = "\xFF";
  Scheme bad_tolerance;
  bad_tolerance.panels["last_two"].texts = {{"保留胆码", "1"}};
  // One tick with max 2 breaks the rule that max may not exceed the number ticked.
  bad_tolerance.panels["last_two"].tolerance = ToleranceSettings{{"保留胆码"}, 0, 2};
  const Case kCases[] = {
      {"an unknown panel", unknown_panel, "“last_four” 不是条件栏的名字"},
      {"the other panel's key", unknown_key,
       "“last_two” 中有未知的条件 “定胆码”，它是 “last_three” 的条件"},
      {"a digit box too long", too_long,
       "“last_three” 中 “定胆码” 的值：数字框最多容纳 10 个字符，这里有 11 个"},
      {"a name not UTF-8", bad_name, "“name” 不是有效的 UTF-8 文本"},
      {"bad tolerance", bad_tolerance,
       "“tolerance.last_two”：容错设置有误：最多错数 2 大于勾选的条件数 1"},
  };
  for (const Case& c : kCases) {
    try {
      (void)FormatScheme(c.scheme);
      // Reaching this line means FormatScheme returned a file instead of throwing.
      ADD_FAILURE() << c.name << ": written";
    } catch (const SchemeError& error) {
      EXPECT_EQ(error.what(), "方案有误，无法写出：" + c.message) << c.name;
    }
  }
}

}  // namespace
}  // namespace shrink
