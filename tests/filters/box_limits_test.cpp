// What each kind of condition box holds, at the edges of its limits.
#include "filters/box_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/repeat.h"

namespace shrink {
namespace {

using test_support::Repeat;

// One character in four UTF-8 bytes that the limits count as two units: eight digits and an emoji
// fill a digit box's 10 units, while nine and an emoji make 11.
constexpr std::string_view kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
// Three bytes but one unit, so ten of these fit a digit box just as ten ASCII digits do.
constexpr std::string_view kHan = "\xE5\x8F\xB7";        // 号, one unit in three bytes

// Shared by the first two tests; BoxRefusal's message must equal `refusal` word for word.
struct Case {
  const char* name;
  BoxKind kind;
  std::string text;
  std::string_view refusal;  // empty: the box holds the text
};

// Digit boxes hold 10 units and bold-group boxes 32767, counted in UTF-16 units rather than bytes.
// NUL, tab and the full-width space count as ordinary characters, while CR, LF, U+2028 and U+2029
// each refuse a one-line box. For "0123456789\n1", which is 12 units long, the line message is
// given rather than the length one.
TEST(BoxRefusalTest, DigitAndBoldGroupBoxes) {
  const Case kCases[] = {
      {"empty", BoxKind::kDigits, "", ""},
      {"ten digits", BoxKind::kDigits, "0123456789", ""},
      {"eleven digits", BoxKind::kDigits, "01234567890", "数字框最多容纳 10 个字符，这里有 11 个"},
      {"ten Chinese characters", BoxKind::kDigits, Repeat(kHan, 10), ""},
      {"eleven Chinese characters", BoxKind::kDigits, Repeat(kHan, 11),
       "数字框最多容纳 10 个字符，这里有 11 个"},
      {"eight digits and an emoji", BoxKind::kDigits, "01234567" + std::string(kEmoji), ""},
      {"nine digits and an emoji", BoxKind::kDigits, "012345678" + std::string(kEmoji),
       "数字框最多容纳 10 个字符，这里有 11 个"},
      {"a NUL and a tab", BoxKind::kDigits, std::string("1\0\t2", 4), ""},
      {"a full-width space", BoxKind::kDigits,
       "1\xE3\x80\x80"
       "2",
       ""},
      {"crlf", BoxKind::kDigits, "1\r\n2", "数字框只能有一行，不能换行"},
      {"lone line feed", BoxKind::kDigits, "1\n", "数字框只能有一行，不能换行"},
      {"lone carriage return", BoxKind::kDigits, "\r", "数字框只能有一行，不能换行"},
      {"line separator", BoxKind::kDigits, "1\xE2\x80\xA8", "数字框只能有一行，不能换行"},
      {"paragraph separator", BoxKind::kDigits,
       "\xE2\x80\xA9"
       "1",
       "数字框只能有一行，不能换行"},
      {"a line break past ten characters", BoxKind::kDigits, "0123456789\n1",
       "数字框只能有一行，不能换行"},
      {"a full group", BoxKind::kBoldGroup, "123456=123", ""},
      {"32767 characters", BoxKind::kBoldGroup, Repeat("1", 32'767), ""},
      {"32768 characters", BoxKind::kBoldGroup, Repeat("1", 32'768),
       "胆组框最多容纳 32767 个字符，这里有 32768 个"},
      {"32765 and an emoji", BoxKind::kBoldGroup, Repeat("1", 32'765) + std::string(kEmoji), ""},
      {"32766 and an emoji", BoxKind::kBoldGroup, Repeat("1", 32'766) + std::string(kEmoji),
       "胆组框最多容纳 32767 个字符，这里有 32768 个"},
      {"a group over two lines", BoxKind::kBoldGroup, "123\r\n=1", "胆组框只能有一行，不能换行"},
  };
  for (const Case& c : kCases) EXPECT_EQ(BoxRefusal(c.kind, c.text), c.refusal) << c.name;
}

// List boxes allow 8,000,000 units and 2,000,000 lines, a line count being one more than the
// breaks. CRLF counts as one unit and one break, while CR CR counts two of each. So 7,999,999
// digits plus CRLF make 8,000,000 and pass, while plus CR CR they make 8,000,001 and fail;
// 2,000,000 CRLFs give 2,000,001 lines.
TEST(BoxRefusalTest, ListBoxes) {
  const Case kCases[] = {
      {"empty", BoxKind::kList, "", ""},
      {"lines of every kind", BoxKind::kList,
       "1\r\n2\r3\n4\xE2\x80\xA8"
       "5\xE2\x80\xA9"
       "6",
       ""},
      {"8000000 characters", BoxKind::kList, Repeat("1", 8'000'000), ""},
      {"8000001 characters", BoxKind::kList, Repeat("1", 8'000'001),
       "号码框最多容纳 8000000 个字符，这里有 8000001 个"},
      {"crlf counts one character", BoxKind::kList, Repeat("1", 7'999'999) + "\r\n", ""},
      {"a lone carriage return counts one", BoxKind::kList, Repeat("1", 7'999'999) + "\r\r",
       "号码框最多容纳 8000000 个字符，这里有 8000001 个"},
      {"an emoji counts two", BoxKind::kList, Repeat("1", 7'999'999) + std::string(kEmoji),
       "号码框最多容纳 8000000 个字符，这里有 8000001 个"},
      {"2000000 lines", BoxKind::kList, Repeat("1\r\n", 1'999'999) + "1", ""},
      {"2000001 lines", BoxKind::kList, Repeat("1\r\n", 2'000'000),
       "号码框最多容纳 2000000 行，这里有 2000001 行"},
      {"2000001 lines of lone line feeds", BoxKind::kList, Repeat("\n", 2'000'000),
       "号码框最多容纳 2000000 行，这里有 2000001 行"},
      {"2000001 lines of lone carriage returns", BoxKind::kList, Repeat("\r", 2'000'000),
       "号码框最多容纳 2000000 行，这里有 2000001 行"},
      {"2000001 lines of paragraph separators", BoxKind::kList, Repeat("\xE2\x80\xA9", 2'000'000),
       "号码框最多容纳 2000000 行，这里有 2000001 行"},
      {"crlf is one line break", BoxKind::kList, Repeat("\r\n", 1'999'999), ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(BoxRefusal(c.kind, c.text), c.refusal) << c.name;
}

// Every kind of box refuses a malformed byte sequence with the same message, whatever its length
// or line breaks; overlong forms, surrogates and values past U+10FFFF count as malformed too.
TEST(BoxRefusalTest, TextsThatAreNotUtf8) {
  struct Bytes {
    const char* name;
    std::string_view text;
  };
  constexpr Bytes kCases[] = {
      {"a byte FF", "12\xFF"},
      {"a stray continuation byte", "\x80"},
      {"a sequence cut short", "1\xE5\x8F"},
      {"a sequence cut by ASCII",
       "\xE5"
       "1\x8F"},
      {"an overlong slash", "\xC0\xAF"},
      {"an overlong three-byte form", "\xE0\x80\xAF"},
      {"a surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"a five-byte lead", "\xF8\x88\x80\x80\x80"},
  };
  for (const Bytes& c : kCases) {
    // Each bad text is tried on all three box kinds, because the refusal must come out the same
    // whatever the kind.
    for (const BoxKind kind : {BoxKind::kDigits, BoxKind::kBoldGroup, BoxKind::kList}) {
      EXPECT_EQ(BoxRefusal(kind, c.text), "不是有效的 UTF-8 文本") << c.name;
    }
  }
  // The highest code point and the last before the surrogates are characters.
  EXPECT_EQ(BoxRefusal(BoxKind::kList, "\xF4\x8F\xBF\xBF\xED\x9F\xBF"), "");
}

}  // namespace
}  // namespace shrink
