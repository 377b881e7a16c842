// The page's calls about draws and 历史验证, beside numshrink_engine.cpp's
// and answered by the same worker: reading and merging draws within a draw
// file's limit, what the page shows of them, and a panel's backtest over
// them. As there, each converts the page's
// values, calls the engine and converts the answer back.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/backtest.h"
#include "analysis/backtest_figures.h"
#include "history/draw_file.h"
#include "history/draw_history.h"
#include "history/draw_merge.h"
#include "history/draw_summary.h"
#include "history/gbk_text.h"
#include "web/engine/page_text.h"
#include "web/engine/page_values.h"

namespace shrink::web {
namespace {

using emscripten::val;

// The page's bytes or text, when they are within a draw file's limit;
// otherwise none, before they are copied into the engine's memory: a large
// file dropped by mistake must not exhaust it.
std::optional<std::string> DrawBytesOf(const val& bytes) {
  const val length = bytes.isString() ? bytes["length"] : bytes["byteLength"];
  // A string's UTF-16 units are at most its UTF-8 bytes; the bytes are
  // counted again once converted.
  if (length.as<double>() > static_cast<double>(DrawFileByteLimit())) return std::nullopt;
  std::string read = Utf8Of(bytes);
  if (read.size() > DrawFileByteLimit()) return std::nullopt;
  return read;
}

val TooLongAnswer(const std::string& file_name) {
  val answer = val::object();
  answer.set("error", DrawFileTooLongMessage(file_name));
  return answer;
}

val DrawsObject(std::string_view text, const std::string& name, int width) {
  val draws = val::object();
  draws.set("text", JsTextOf(text));
  draws.set("name", name);
  draws.set("width", width);
  return draws;
}

// What the page checks before it reads a file or takes a paste, and what
// its 验证期数 starts at: {byteLimit, defaultLast}.
val DrawLimits() {
  val limits = val::object();
  limits.set("byteLimit", static_cast<double>(DrawFileByteLimit()));
  limits.set("defaultLast", static_cast<double>(kDefaultBacktestLast));
  return limits;
}

// Why a draw file of `file_name` past byteLimit is refused, as the desktop says it.
std::string DrawFileTooLong(const std::string& file_name) {
  return DrawFileTooLongMessage(file_name);
}

// A draw file's bytes (or pasted text) read with `width` (0: 自动, 3 or 5):
// {draws: {text (as UTF-8, what the page keeps and hands back), name,
// width}, count}, or {error} naming the file. A text past the file limit is
// refused before it is read.
val ReadDraws(const val& bytes, const std::string& file_name, int width) {
  const std::optional<std::string> read = DrawBytesOf(bytes);
  if (!read) return TooLongAnswer(file_name);
  const std::string text = TextAsUtf8(*read);
  val answer = val::object();
  try {
    answer.set("count", static_cast<double>(ParseDraws(text, file_name, width).draws.size()));
  } catch (const DrawFileError& error) {
    return ErrorAnswer(error);
  }
  answer.set("draws", DrawsObject(text, file_name, width));
  return answer;
}

// Pasted draws `bytes`, read with the width of the draws `held`, added to
// them by 期号 (MergeDraws): {draws (as readDraws gives them, under held's
// name and width choice), note (what the merge did)}, or {error}, nothing
// merged.
val MergePastedDraws(const val& held, const val& bytes, const std::string& pasted_name) {
  const std::optional<std::string> read = DrawBytesOf(bytes);
  if (!read) return TooLongAnswer(pasted_name);
  try {
    const DrawFile file = *DrawsOf(held);
    const DrawFile pasted = ParseDraws(*read, pasted_name, file.width);
    const MergedDraws merged = MergeDraws(file, pasted, pasted_name);
    val answer = val::object();
    answer.set("draws", DrawsObject(DrawsText(merged.file), held["name"].as<std::string>(),
                                    held["width"].isUndefined() ? 0 : held["width"].as<int>()));
    answer.set("note", MergeNote(merged, pasted_name));
    return answer;
  } catch (const DrawFileError& error) {
    return ErrorAnswer(error);
  }
}

// The current 遗漏 at the panel's places (百 十 个, or 十 个) of `file`:
// {places, rows}, a row of digits 0-9 per place.
val PanelOmissions(const DrawFile& file, const Panel& panel) {
  const DrawHistory history = HistoryOf(file.draws, panel.width);
  val places = val::array();
  val rows = val::array();
  for (int place = 0; place < panel.width; ++place) {
    places.call<void>("push", std::string(PlaceName(file.width, file.width - panel.width + place)));
    rows.call<void>("push", ArrayOf(history.omissions[static_cast<std::size_t>(place)],
                                    [](int omission) { return val(omission); }));
  }
  val table = val::object();
  table.set("places", places);
  table.set("rows", rows);
  return table;
}

// What the page shows of the draws loaded: {count, largestLast (the most
// draws a backtest can test), line (the one-line summary), summary (the
// whole, for its tooltip), omissions: {panel name: {places, rows}}}.
val DrawsView(const val& draws) {
  const DrawFile file = *DrawsOf(draws);
  val omissions = val::object();
  for (const Panel* panel : kPanels) {
    omissions.set(std::string(panel->name), PanelOmissions(file, *panel));
  }
  val answer = val::object();
  answer.set("count", static_cast<double>(file.draws.size()));
  answer.set("largestLast", static_cast<double>(LargestBacktestLast(file.draws.size())));
  answer.set("line", DrawFileLine(file));
  answer.set("summary", DrawFileSummary(file));
  answer.set("omissions", omissions);
  return answer;
}

// 验证期数 as the page's box gives it, any number: below 1 (or not a number)
// it is 0, which the engine refuses; a fraction is cut; past the largest
// count it is the largest, which the engine caps to the draws.
std::size_t DrawCountOf(double typed) {
  constexpr auto kLargest = std::numeric_limits<std::size_t>::max();
  if (!(typed >= 1)) return 0;
  if (typed >= static_cast<double>(kLargest)) return kLargest;
  return static_cast<std::size_t>(typed);
}

// 历史验证 of the panel's conditions over the last settings.last draws, the
// 容错 settings {ticked, min, max} when settings.tolerance is not null:
// {note (when 验证期数 was cut to the most the draws allow), figures:
// [{name, value, meaning}], summary, meanCount, meanLabel, marks:
// {hit, miss}, columns, text (the table to copy), draws: [{issue, number,
// count, hit, cells, tip}] oldest first}, or {error} as the engine words it.
val PanelBacktest(const std::string& panel_name, const val& texts, const val& draws,
                  const val& settings) {
  const Panel& panel = PanelNamed(panel_name);
  const DrawFile file = *DrawsOf(draws);
  BacktestSettings asked{DrawCountOf(settings["last"].as<double>()), std::nullopt,
                         settings["prize"].as<double>()};
  if (const val tolerance = settings["tolerance"]; !tolerance.isNull()) {
    asked.tolerance = ToleranceOf(tolerance);
  }
  BacktestReport report;
  try {
    report = Backtest(panel, PanelTextsOf(panel, texts), file.draws, asked);
  } catch (const std::invalid_argument& error) {
    return ErrorAnswer(error);
  }
  val answer = val::object();
  answer.set("note", BacktestLastCutNote(asked.last, file.draws.size()));
  answer.set("figures", ArrayOf(BacktestFigures(report), [](const BacktestFigure& figure) {
               val row = val::object();
               row.set("name", std::string(figure.name));
               row.set("value", figure.value);
               row.set("meaning", std::string(figure.meaning));
               return row;
             }));
  answer.set("summary", BacktestSummary(report));
  answer.set("meanCount", report.mean_count);
  answer.set("meanLabel", MeanCountLabel(report.mean_count));
  val marks = val::object();
  marks.set("hit", std::string(HitMark(true)));
  marks.set("miss", std::string(HitMark(false)));
  answer.set("marks", marks);
  answer.set("columns", ArrayOf(kTestedDrawColumns,
                                [](std::string_view column) { return val(std::string(column)); }));
  answer.set("text", JsTextOf(TestedDrawsText(report.draws)));
  answer.set("draws", ArrayOf(report.draws, [](const TestedDraw& draw) {
               val row = val::object();
               row.set("issue", draw.issue);
               row.set("number", draw.number);
               row.set("count", static_cast<double>(draw.count));
               row.set("hit", draw.hit);
               row.set("cells", ArrayOf(TestedDrawCells(draw),
                                        [](const std::string& cell) { return val(cell); }));
               row.set("tip", TestedDrawTip(draw));
               return row;
             }));
  return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(numshrink_draws) {
  emscripten::function("drawLimits", &DrawLimits);
  emscripten::function("drawFileTooLong", &DrawFileTooLong);
  emscripten::function("readDraws", &ReadDraws);
  emscripten::function("mergeDraws", &MergePastedDraws);
  emscripten::function("drawsView", &DrawsView);
  emscripten::function("backtest", &PanelBacktest);
}

}  // namespace shrink::web
