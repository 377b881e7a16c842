// A panel's boxes without a window, for running the engine's own "缩水": each
// box keeps its text as the window's box would show it once written, so the
// result and the count read back exactly as the window shows them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "filters/boxes.h"

namespace shrink::cli {

class ShownBoxes : public Boxes {
 public:
  // Boxes holding `texts` (by box number) as the boxes read them already.
  explicit ShownBoxes(std::map<int, std::string> texts) : texts_(std::move(texts)) {}

  // The box's text; a box never written is empty.
  [[nodiscard]] std::string Text(int box) const override;
  // Keeps `text` as a multi-line box reads it back: the result and count
  // boxes are multi-line or labels, which read every line break as "\r\n",
  // and a one-line condition box is never given a line break.
  void SetText(int box, std::string_view text) override;

 private:
  std::map<int, std::string> texts_;
};

}  // namespace shrink::cli
