/*
 * Builds the seeded inputs the benchmarks share: typed bases, the text of a draw file, and boxes
 * filled for the last-three and last-two panels. Every random choice goes through Draw on a
 * std::mt19937, so a given seed yields the same bytes on every platform. Box 42's base and each
 * big base are built on first use and kept in function-local statics, so later benchmark setups
 * reuse them instead of rebuilding them. LastThreeTextsWithBigBases reads the filled last-three
 * boxes as condition texts and then swaps in the two million-entry direct bases.
 */
#include "bench/bench_inputs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "numbers/number_list.h"

namespace shrink::bench {
namespace {

// std::mt19937 is the same sequence everywhere; the distributions of <random>
// are not, so draws are mapped by hand.
std::size_t Draw(std::mt19937& random, std::size_t bound) { return random() % bound; }

// A separator as pastes mix them: 85% spaces, 8% line ends, 5% commas, 2% tabs.
std::string_view DrawSeparator(std::mt19937& random) {
  // The thresholds are cumulative over a roll of 0 to 99: 0–84 give a space, 85–92 give a line
  // end, 93–97 give a comma, and 98–99 give a tab.
  const std::size_t roll = Draw(random, 100);
  if (roll < 85) return " ";
  if (roll < 93) return "\r\n";
  if (roll < 98) return ",";
  return "\t";
}

// The base pasted into box 42, built once: every benchmark fills its boxes afresh.
const std::string& RunBase() {
  static const std::string base = MakeTypedBase(3, 50'000, 700, 42);
  return base;
}

}  // namespace

std::string MakeTypedBase(int width, std::size_t entries, int listed, unsigned seed) {
  std::mt19937 random(seed);
  int count = 1;
  // The loop computes count as 10^width; for example, width 3 gives 1,000 candidate numbers.
  for (int i = 0; i < width; ++i) count *= 10;
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 0);
  // This is a Fisher–Yates shuffle from the back: each slot i is swapped with a slot drawn from
  // [0, i].
  for (std::size_t i = numbers.size() - 1; i > 0; --i) {
    std::swap(numbers[i], numbers[Draw(random, i + 1)]);
  }
  // Only the first `listed` shuffled numbers are kept, clamped to 1..count; listed 0 still keeps
  // one number, and 5,000 with width 3 keeps all 1,000.
  numbers.resize(static_cast<std::size_t>(std::clamp(listed, 1, count)));

  std::string typed;
  // Each entry takes width digits plus at most two separator bytes ("\r\n"), so the string does
  // not grow again while the loop appends.
  typed.reserve(entries * static_cast<std::size_t>(width + 2));
  for (std::size_t i = 0; i < entries; ++i) {
    // A separator goes before every entry but the first, so the text has no leading or trailing
    // separator.
    if (i > 0) typed += DrawSeparator(random);
    // Each entry is drawn with replacement, so entries repeat: 50,000 entries from 700 numbers
    // give each number about 71 times on average.
    typed += PadZeros(std::to_string(numbers[Draw(random, numbers.size())]), width);
  }
  return typed;
}

const std::string& BigTypedBase(int width, int listed) {
  static std::map<std::pair<int, int>, std::string> bases;
  // try_emplace adds an empty text only for a new (width, listed) key, and only then is the base
  // built. Map nodes never move, so the returned reference stays valid.
  auto [it, added] = bases.try_emplace({width, listed});
  // The seed depends on the key: (3, 600) seeds 2627 and (3, 300) seeds 2327, so the two direct
  // bases differ.
  if (added) it->second = MakeTypedBase(width, kBigBaseEntries, listed, 2024u + width + listed);
  return it->second;
}

std::string MakeDrawFile(std::size_t draws, unsigned seed) {
  // The words in GBK: 期号,日期,百位,十位,个位; 日; 偶 奇; 命中; 组六.
  constexpr std::string_view kHeader =
      "\xC6\xDA\xBA\xC5,\xC8\xD5\xC6\xDA,\xB0\xD9\xCE\xBB,\xCA\xAE\xCE\xBB,"
      "\xB8\xF6\xCE\xBB\r\n";
  constexpr std::string_view kDay = "(\xC8\xD5)";
  constexpr std::string_view kEvenOdd[] = {"\xC5\xBC", "\xC6\xE6"};
  constexpr std::string_view kTail = ",,,52426,2,TRUE,\xC3\xFC\xD6\xD0,\xD7\xE9\xC1\xF9\r\n";
  std::mt19937 random(seed);
  std::string file(kHeader);
  // i counts down from draws − 1 to 0, so the first line written carries the highest issue: newest
  // first.
  for (std::size_t i = draws; i-- > 0;) {
    // Each block of 360 draws takes the next year. For example, i = 725 gives 2004001 + 2000 + 5 =
    // 2006006, in year 2006.
    const std::size_t issue = 2004001 + (i / 360) * 1000 + i % 360;
    const std::size_t digits[] = {Draw(random, 10), Draw(random, 10), Draw(random, 10)};
    const std::size_t year = issue / 1000;
    file += std::to_string(issue) + "," + std::to_string(year) + "-" + std::to_string(1 + i % 12) +
            "-" + std::to_string(1 + i % 28) + std::string(kDay);
    std::size_t sum = 0;
    for (const std::size_t digit : digits) {
      file += "," + std::to_string(digit);
      sum += digit;
    }
    // The span is max − min of the three digits; for digits 8, 1, 6, the span is 7 and the sum is
    // 15.
    const std::size_t span = *std::max_element(std::begin(digits), std::end(digits)) -
                             *std::min_element(std::begin(digits), std::end(digits));
    file += "," + std::to_string(digits[0]) + std::to_string(digits[1]) +
            std::to_string(digits[2]) + "," + std::to_string(span) + "," + std::to_string(sum);
    for (const std::size_t digit : digits) file += "," + std::string(kEvenOdd[digit % 2]);
    file += kTail;
  }
  return file;
}

std::string MapBoxes::Text(int box) const {
  // A box never set reads as the empty text without being added, since the lookup uses find and
  // not operator[].
  const auto it = texts_.find(box);
  return it == texts_.end() ? std::string() : it->second;
}

void MapBoxes::SetText(int box, std::string_view text) { texts_[box] = std::string(text); }

MapBoxes FilledLastThreeBoxes() {
  return MapBoxes({
      {1, "0 1 2 3 4 5 6 7 8"},  // 定胆码
      {2, "9"},                  // 通杀码
      {3, "1234567 8"},          // 定百位
      {4, "8"},                  // 杀百位
      {5, "1,2,3,4,5,6,7,0"},    // 定十位
      {6, "7"},                  // 杀十位
      {7, "0-1-2-3-4-5-6"},      // 定个位
      {8, "6"},                  // 杀个位
      {9, "012345678"},          // 定合尾
      {10, "3"},                 // 杀合尾
      {11, "1 2 3 4 5 6"},       // 定跨度
      {12, "6"},                 // 杀跨度
      {13, "1 2 3 4 5 6 7 8"},   // 定两码合
      {14, "9"},                 // 杀两码合
      {15, "0 1 2 3"},           // 定两码差
      {16, "0 1 2 3 4 5 6"},     // 保留合差
      {17, "6"},                 // 杀两码差
      {18, " "},                 // 删除合差: a pasted space lists nothing
      {35, "123456=123"},        // ①
      {36, "0246=012"},          // ②
      {37, "135=0123"},          // ③
      {38, "05=012"},            // ④
      {39, "16=012"},            // ⑤
      {40, "27=012"},            // ⑥
      {41,
       "01 02 03 04 05 11 12 13 14 15 21 22 23 24 25 31 32 33 34 35 41 42 43 44 45 "
       "51 52 53 54 55 61 62 63 64 65 71 72 73 74 75 81 82 83 84 85 91 92 93 94 95"},
      {42, RunBase()},                                               // 保留直选大底
      {43, "012\r\n123\r\n234\r\n345\r\n456\r\n013\r\n024\r\n135"},  // 删除直选大底
      {44,
       "01,02,03,04,05,10,12,13,14,15,20,21,23,24,25,30,31,32,34,35,"
       "40,41,42,43,45,50,51,52,53,54,60,61,62,63,64,65"},  // 保留后三两码
      {45, "00 11 22 33 44"},                               // 删除后三两码
  });
}

MapBoxes FilledLastTwoBoxes() {
  return MapBoxes({
      {19, "0 1 2 3 4 5 6 7 8"},  // 保留胆码
      {20, "9"},                  // 删除胆码
      {21, "0123456"},            // 保留十位
      {22, "7"},                  // 删除十位
      {23, "1 2 3 4 5 6 7 8"},    // 定个位
      {24, "0"},                  // 杀个位
      {25, "0123456789"},         // 保留合尾
      {26, "5"},                  // 删除合尾
      {27, "1 2 3 4 5 6 7"},      // 保留跨度
      {28, "7"},                  // 删除跨度
      {29,
       "01 02 03 04 05 06 12 13 14 15 16 21 23 24 25 26 31 32 34 35 36 "
       "41 42 43 45 46 51 52 53 54 56 61 62 63 64 65"},  // 保留直选单式
      {30, "12\r\n21"},                                  // 删除直选单式
      {31, "13,14,15,16,24,25,26,34,35,36,45,46,56"},    // 保留组选单式
      {32, "16\t61"},                                    // 删除组选单式
  });
}

ConditionTexts LastThreeTextsWithBigBases() {
  ConditionTexts texts = ReadConditionTexts(kLastThreePanel, FilledLastThreeBoxes());
  // Different listed counts draw different bases.
  texts["保留直选大底"] = BigTypedBase(3, 600);
  texts["删除直选大底"] = BigTypedBase(3, 300);
  return texts;
}

}  // namespace shrink::bench
