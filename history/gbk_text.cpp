#include "history/gbk_text.h"

#include <array>
#include <iterator>

#include "history/gbk_table.h"
#include "numbers/utf8.h"

namespace shrink {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

void AppendUtf8(std::string& text, char16_t character) {
  if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
  } else {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  text += static_cast<char>(0x80 | (character & 0x3F));
}

using GbkCharacters = std::array<char16_t, std::size(kGbkCharacterSteps)>;

// The character of every code, from the table's steps; a few microseconds,
// once per text read.
GbkCharacters CharactersOfCodes() {
  GbkCharacters characters;
  char16_t character = 0;
  for (std::size_t code = 0; code < characters.size(); ++code) {
    character = static_cast<char16_t>(character + kGbkCharacterSteps[code]);  // modulo 0x10000
    characters[code] = character;
  }
  return characters;
}

// The character of the code that `lead` starts and the first byte of `rest`
// ends, or U+FFFD.
char16_t TwoByteCharacter(const GbkCharacters& characters, unsigned char lead,
                          std::string_view rest) {
  if (lead < 0x81 || lead > 0xFE || rest.empty()) return kReplacement;
  const auto trail = static_cast<unsigned char>(rest.front());
  if (trail < 0x40 || trail > 0xFE) return kReplacement;
  return characters[(lead - 0x81) * kGbkTrailBytes + (trail - 0x40)];
}

}  // namespace

std::string GbkToUtf8(std::string_view bytes) {
  const GbkCharacters characters = CharactersOfCodes();
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      // ASCII comes in runs (the digits and commas of a draw line), copied whole.
      std::size_t end = i + 1;
      while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
      text.append(bytes.substr(i, end - i));
      i = end;
      continue;
    }
    const char16_t character = TwoByteCharacter(characters, byte, bytes.substr(i + 1));
    AppendUtf8(text, character);
    i += character == kReplacement ? 1 : 2;
  }
  return text;
}

std::string TextAsUtf8(std::string_view bytes) {
  if (FirstInvalidUtf8(bytes) == std::string_view::npos) return std::string(bytes);
  return GbkToUtf8(bytes);
}

}  // namespace shrink
