/*
 * Holds a fixed table of clipboard texts for the monkey to paste, each with a weight, an
 * image-only flag and a function that builds its text. DrawPasteText turns one 64-bit draw into a
 * table index in proportion to the weights. PasteTextOf builds an entry's text on its first
 * request and keeps it in a static map, so a large text costs its building time once per process.
 * Numbers seeds its own generator on every call, so the lists it makes are the same on every run
 * and never consume the driver's draws.
 */
#include "tests/app/monkey/paste_texts.h"

#include <array>
#include <cstdint>
#include <map>
#include <numeric>

namespace shrink::monkey {
namespace {

using namespace Qt::StringLiterals;

// `count` numbers of `width` digits, each followed by `separator`, drawn from
// a fixed generator so that every run pastes the same text.
QString Numbers(int count, int width, const QString& separator) {
  // Seeded afresh on each call, so two calls with the same arguments give the same text, and the
  // `rng` that DrawPasteText uses is left untouched.
  std::mt19937 numbers(20240607);
  // Any width other than 3 gives numbers below 100, so with width 2 and padding each number is
  // exactly two digits.
  const int modulus = width == 3 ? 1000 : 100;
  QString text;
  text.reserve(static_cast<qsizetype>(count) * (width + separator.size()));
  for (int i = 0; i < count; ++i) {
    // Zero-padded to `width`: a draw of 5 with width 3 gives "005", and with width 2 gives "05".
    text += QStringLiteral("%1").arg(static_cast<int>(numbers() % modulus), width, 10, QChar(u'0'));
    text += separator;
  }
  return text;
}

// The weights add up to the `total` that DrawPasteText draws from; an entry is drawn with a chance
// of its weight over that sum.
constexpr std::array kPasteTexts{
    PasteText{"digits", 40, false, [] { return u"0123456789"_s; }},
    PasteText{"one digit", 40, false, [] { return u"7"_s; }},
    PasteText{"digits and minus", 15, false, [] { return u"1-3"_s; }},
    PasteText{"bold group", 40, false, [] { return u"123456=123"_s; }},
    PasteText{"bold group with spaces", 15, false, [] { return u"12 34=1 2"_s; }},
    PasteText{"three-digit list", 40, false, [] { return u"001 123 456\r\n789,999\t010"_s; }},
    PasteText{"two-digit list", 40, false, [] { return u"00 07 12\r\n34,99"_s; }},
    PasteText{"300 three-digit numbers, a line each", 25, false,
              [] { return Numbers(300, 3, u"\r\n"_s); }},
    PasteText{"60 two-digit numbers", 25, false, [] { return Numbers(60, 2, u" "_s); }},
    PasteText{"NUL", 30, false, [] { return QString::fromUtf8("1\0 2=1\0", 7); }},
    PasteText{"lone CR", 30, false, [] { return u"123\r456\r"_s; }},
    PasteText{"lone LF", 20, false, [] { return u"12\n34"_s; }},
    PasteText{"U+2028 and U+2029", 30, false, [] { return u"123\u2028456\u2029789"_s; }},
    PasteText{"emoji", 30, false, [] { return u"😀1 2👍🏽3=4 👨‍👩‍👧56"_s; }},
    PasteText{"full-width digits", 30, false, [] { return u"１２３ ４５６＝１"_s; }},
    PasteText{"bidirectional marks", 15, false,
              [] { return u"\u200f1\u202e23\u202c=\u200e4 56"_s; }},
    PasteText{"combining marks", 15, false, [] { return u"1\u03012\u0302=3 e\u0301 45"_s; }},
    PasteText{"spaces of every kind", 20, false, [] { return u"1\u00a02\u30003\t4 5,6=7"_s; }},
    PasteText{"a line break alone", 20, false, [] { return u"\r\n"_s; }},
    PasteText{"a space", 20, false, [] { return u" "_s; }},
    PasteText{"an image, no text", 10, true, [] { return QString(); }},
    PasteText{"40,000 digits on one line", 4, false, [] { return u"1234567890"_s.repeated(4000); }},
    PasteText{"20,000 numbers, a line each", 3, false, [] { return Numbers(20'000, 3, u"\n"_s); }},
    PasteText{"100,000 line breaks", 4, false,
              [] { return "123" + u"\n"_s.repeated(100'000) + "456"; }},
    // 4 Mi lines of "123\n": more than any box holds.
    PasteText{"16 MB", 3, false, [] { return u"123\n"_s.repeated(4 << 20); }},
};

}  // namespace

int PasteTextCount() { return static_cast<int>(kPasteTexts.size()); }

// `index` must lie in [0, PasteTextCount()), since operator[] on std::array does not check it.
const PasteText& PasteTextAt(int index) { return kPasteTexts[static_cast<std::size_t>(index)]; }

// The map keeps each built text for the life of the process, and the returned reference stays
// valid because std::map never moves its nodes when another entry is inserted.
const QString& PasteTextOf(int index) {
  static std::map<int, QString> made;
  auto it = made.find(index);
  if (it == made.end()) it = made.emplace(index, PasteTextAt(index).make()).first;
  return it->second;
}

int DrawPasteText(std::mt19937_64& rng) {
  static const int total =
      std::accumulate(kPasteTexts.begin(), kPasteTexts.end(), 0,
                      [](int sum, const PasteText& text) { return sum + text.weight; });
  // Plain modulo rather than a distribution: the same seed draws the same
  // texts with any standard library.
  int drawn = static_cast<int>(rng() % static_cast<std::uint64_t>(total));
  // Walks the cumulative weights: with weights 40, 40, 15, a draw of 85 leaves 45 after the first
  // entry, 5 after the second and -10 after the third, so index 2 is chosen.
  for (int index = 0; index < PasteTextCount(); ++index) {
    drawn -= kPasteTexts[static_cast<std::size_t>(index)].weight;
    if (drawn < 0) return index;
  }
  // Not reached while `total` is positive, since `drawn` starts below the sum of all weights.
  return 0;
}

}  // namespace shrink::monkey
