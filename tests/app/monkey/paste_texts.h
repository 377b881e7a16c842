// What the driver pastes: the lists and conditions users paste every day,
// and what they paste by mistake from chat windows and web pages: NUL, a lone
// "\r", U+2028, emoji, full-width digits, 100,000 line breaks, 16 MB. Each
// text is made once, the first time it is pasted. The large ones are drawn
// rarely, so that a few thousand actions stay a matter of minutes even under
// the sanitizers.
#pragma once

#include <QString>
#include <random>

namespace shrink::monkey {

struct PasteText {
  const char* name;
  int weight;  // how often it is drawn, against the others
  // A clipboard that holds an image and no text at all.
  bool image_only;
  QString (*make)();
};

// The weight of the large texts and those made to meet a limit, at most.
inline constexpr int kRarePaste = 4;

[[nodiscard]] int PasteTextCount();
[[nodiscard]] const PasteText& PasteTextAt(int index);
// The text of entry `index`, made on first use.
[[nodiscard]] const QString& PasteTextOf(int index);
// An entry drawn by weight.
[[nodiscard]] int DrawPasteText(std::mt19937_64& rng);

}  // namespace shrink::monkey
