// Texts between the page's JavaScript and the engine's memory. Embind
// converts a std::string one character at a time in JavaScript, over a third
// of a statistics run on two million-entry bases; these go through the
// platform's TextEncoder and TextDecoder and one block copy.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace shrink::web {

// A JavaScript string as UTF-8, or the bytes of a Uint8Array, an ArrayBuffer
// or another view of one, as they are. Throws std::invalid_argument for
// anything else, as embind did.
[[nodiscard]] std::string Utf8Of(const emscripten::val& text);

// A JavaScript string of UTF-8 `text`; a leading byte-order mark stays.
[[nodiscard]] emscripten::val JsTextOf(std::string_view text);

}  // namespace shrink::web
