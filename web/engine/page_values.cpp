/*
 * Turns the page's JavaScript values into engine types and back for the bindings. Every text
 * passes through Utf8Of, so strings and byte arrays alike arrive as UTF-8. Panel texts are then
 * reread per step kind, and an unknown panel or a value of the wrong kind throws, which
 * ErrorAnswer can wrap.
 */
#include "web/engine/page_values.h"

#include <stdexcept>

#include "filters/box_text.h"
#include "web/engine/page_text.h"

namespace shrink::web {

using emscripten::val;

const Panel& PanelNamed(const std::string& name) {
  const Panel* panel = FindPanel(name);
  if (panel == nullptr) throw std::invalid_argument("no panel " + name);
  return *panel;
}

std::vector<std::string> StringsOf(const val& array) {
  return emscripten::vecFromJSArray<std::string>(array);
}

ConditionTexts TextsOf(const val& object) {
  ConditionTexts texts;
  // Only the object's own enumerable string keys are read, as Object.keys lists them.
  const std::vector<std::string> keys = StringsOf(val::global("Object").call<val>("keys", object));
  for (const std::string& key : keys) texts[key] = Utf8Of(object[key]);
  return texts;
}

ConditionTexts PanelTextsOf(const Panel& panel, const val& object) {
  ConditionTexts texts = TextsOf(object);
  for (const PipelineStep& step : panel.steps) {
    // A key with no matching step stays as read, and a step whose key is absent adds nothing.
    if (const auto text = texts.find(step.key); text != texts.end()) {
      text->second = AsBoxReads(step.kind, text->second);
    }
  }
  return texts;
}

val ErrorAnswer(const std::exception& error) {
  val answer = val::object();
  answer.set("error", std::string(error.what()));
  return answer;
}

val ToleranceObject(const ToleranceSettings& settings) {
  val tolerance = val::object();
  tolerance.set("ticked",
                ArrayOf(settings.ticked, [](const std::string& key) { return val(key); }));
  tolerance.set("min", settings.min);
  tolerance.set("max", settings.max);
  return tolerance;
}

ToleranceSettings ToleranceOf(const val& object) {
  return ToleranceSettings{StringsOf(object["ticked"]), object["min"].as<int>(),
                           object["max"].as<int>()};
}

std::optional<DrawFile> DrawsOf(const val& draws) {
  // Null and undefined both mean the page holds no draws.
  if (draws.isNull() || draws.isUndefined()) return std::nullopt;
  const val width = draws["width"];
  // An absent width becomes 0; a present width is read as an int.
  return ParseDraws(Utf8Of(draws["text"]), draws["name"].as<std::string>(),
                    width.isUndefined() ? 0 : width.as<int>());
}

}  // namespace shrink::web
