// Conversions between the page's JavaScript values and the engine's types
// that more than one bindings file needs: panels by name, a panel's texts,
// the 容错 settings, the draws the page holds and the answer that carries a
// refusal.
#pragma once

#include <emscripten/val.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analysis/tolerant_run.h"
#include "filters/panels.h"
#include "history/draw_file.h"

namespace shrink::web {

// The panel the page names, as panels() described it. Throws
// std::invalid_argument for a name the engine does not know.
[[nodiscard]] const Panel& PanelNamed(const std::string& name);

[[nodiscard]] std::vector<std::string> StringsOf(const emscripten::val& array);

// An object's texts by key, as they are.
[[nodiscard]] ConditionTexts TextsOf(const emscripten::val& object);

// The texts the page read from a panel's boxes, as the desktop's boxes read
// them: a browser keeps "\n" for a line break, a multi-line box reads "\r\n".
[[nodiscard]] ConditionTexts PanelTextsOf(const Panel& panel, const emscripten::val& object);

// An array of `convert(item)` for each of `items`, in order.
template <class Items, class Convert>
[[nodiscard]] emscripten::val ArrayOf(const Items& items, Convert convert) {
  emscripten::val array = emscripten::val::array();
  for (const auto& item : items) array.call<void>("push", convert(item));
  return array;
}

// {error: what} for a refusal the page shows as the engine words it.
[[nodiscard]] emscripten::val ErrorAnswer(const std::exception& error);

// The 容错 settings {ticked, min, max}, both ways.
[[nodiscard]] emscripten::val ToleranceObject(const ToleranceSettings& settings);
[[nodiscard]] ToleranceSettings ToleranceOf(const emscripten::val& object);

// The draws the page holds, {text, name, width} (the text as readDraws or
// mergeDraws gave it, width 0 for 自动), or none while it holds none.
[[nodiscard]] std::optional<DrawFile> DrawsOf(const emscripten::val& draws);

}  // namespace shrink::web
