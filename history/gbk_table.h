// The two-byte codes of GBK, the encoding of files saved on Chinese Windows:
// a lead byte 0x81-0xFE, then a trail byte 0x40-0xFE.
#pragma once

#include <cstddef>
#include <cstdint>

namespace shrink {

inline constexpr std::size_t kGbkLeadBytes = 0xFE - 0x81 + 1;
inline constexpr std::size_t kGbkTrailBytes = 0xFE - 0x40 + 1;

// The character of each code, by (lead - 0x81) * kGbkTrailBytes + (trail -
// 0x40), as its step from the previous code's character modulo 0x10000 (the
// first from 0): the sum of the steps up to a code is its character, U+FFFD
// where the code stands for none. Every character is in the Basic
// Multilingual Plane.
extern const std::uint16_t kGbkCharacterSteps[kGbkLeadBytes * kGbkTrailBytes];

}  // namespace shrink
