#include "web/engine/page_text.h"

#include <emscripten/val.h>

#include <stdexcept>

namespace shrink::web {
namespace {

using emscripten::val;

// `text` as a Uint8Array: its UTF-8 encoding, or a view of its bytes.
val BytesOf(const val& text) {
  const val bytes = val::global("Uint8Array");
  if (text.isString()) return val::global("TextEncoder").new_().call<val>("encode", text);
  if (text.instanceof (val::global("ArrayBuffer"))) return bytes.new_(text);
  if (val::global("ArrayBuffer").call<bool>("isView", text)) {
    return bytes.new_(text["buffer"], text["byteOffset"], text["byteLength"]);
  }
  throw std::invalid_argument("not a text: neither a string nor bytes");
}

}  // namespace

std::string Utf8Of(const val& text) {
  const val bytes = BytesOf(text);
  std::string utf8(bytes["length"].as<std::size_t>(), '\0');
  // The view is made after the string's memory is taken: nothing may grow
  // the heap, and so detach the view, before the copy.
  val(emscripten::typed_memory_view(utf8.size(), reinterpret_cast<unsigned char*>(utf8.data())))
      .call<void>("set", bytes);
  return utf8;
}

val JsTextOf(std::string_view text) {
  val options = val::object();
  options.set("ignoreBOM", true);
  const val decoder = val::global("TextDecoder").new_(std::string("utf-8"), options);
  return decoder.call<val>("decode",
                           val(emscripten::typed_memory_view(
                               text.size(), reinterpret_cast<const unsigned char*>(text.data()))));
}

}  // namespace shrink::web
