// The classes of one digit that the value-set families count and place, with
// the 3D convention that 1 is prime. Each class test answers 0 for the first
// class named in the families' values (奇, 大, 质) and 1 for the second.
#pragma once

namespace shrink::value_sets {

// 0 for 奇 (1 3 5 7 9), 1 for 偶.
[[nodiscard]] constexpr int OddEvenOf(int digit) { return digit % 2 == 1 ? 0 : 1; }
// 0 for 大 (5-9), 1 for 小.
[[nodiscard]] constexpr int BigSmallOf(int digit) { return digit >= 5 ? 0 : 1; }
// 0 for 质 (1 2 3 5 7), 1 for 合.
[[nodiscard]] constexpr int PrimeCompositeOf(int digit) {
  return digit == 1 || digit == 2 || digit == 3 || digit == 5 || digit == 7 ? 0 : 1;
}
// 0 for 小 (0-2), 1 for 中 (3-6), 2 for 大 (7-9).
[[nodiscard]] constexpr int LowMiddleHighOf(int digit) {
  return digit <= 2 ? 0 : digit <= 6 ? 1 : 2;
}
// The 012路 of a digit.
[[nodiscard]] constexpr int ResidueOf(int digit) { return digit % 3; }

// The index of the classes a, b, c (each 0-2) taken as a sorted triple among
// 000 001 002 011 012 022 111 112 122 222.
[[nodiscard]] constexpr int SortedTripleIndex(int a, int b, int c) {
  const int low = a < b ? (a < c ? a : c) : (b < c ? b : c);
  const int high = a > b ? (a > c ? a : c) : (b > c ? b : c);
  const int middle = a + b + c - low - high;
  int index = 0;
  for (int x = 0; x <= 2; ++x) {
    for (int y = x; y <= 2; ++y) {
      for (int z = y; z <= 2; ++z) {
        if (x == low && y == middle && z == high) return index;
        ++index;
      }
    }
  }
  return -1;
}

}  // namespace shrink::value_sets
