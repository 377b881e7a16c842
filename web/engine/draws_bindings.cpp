// The page's calls about draws and 历史验证, beside numshrink_engine.cpp's
// and answered by the same worker: reading draws, what the page shows of
// them, and a panel's backtest over them. As there, each converts the page's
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
#include "history/draw_summary.h"
#include "history/gbk_text.h"
#include "history/omissions.h"
#include "web/engine/page_text.h"
#include "web/engine/page_values.h"

namespace shrink::web {
namespace {

using emscripten::val;

// A draw file's bytes read: {draws: {text (as UTF-8, what the page keeps and
// hands back), name}, count}, or {error} naming the file.
val ReadDraws(const val& bytes, const std::string& file_name) {
  const std::string text = TextAsUtf8(Utf8Of(bytes));
  val answer = val::object();
  try {
    answer.set("count", static_cast<double>(ParseDraws(text, file_name).draws.size()));
  } catch (const DrawFileError& error) {
    return ErrorAnswer(error);
  }
  val draws = val::object();
  draws.set("text", JsTextOf(text));
  draws.set("name", file_name);
  answer.set("draws", draws);
  return answer;
}

// What the page shows of the draws loaded: {count, line (the one-line
// summary), summary (the whole, for its tooltip), omissions: {places, rows}
// (the current 遗漏 of digits 0-9, a row per place)}.
val DrawsView(const val& draws) {
  const DrawFile file = *DrawsOf(draws);
  const std::vector<PlaceOmissions> omissions = Omissions(file.draws);
  val places = val::array();
  for (int place = 0; place < static_cast<int>(omissions.size()); ++place) {
    places.call<void>("push", std::string(PlaceName(file.width, place)));
  }
  val table = val::object();
  table.set("places", places);
  table.set("rows", ArrayOf(omissions, [](const PlaceOmissions& row) {
              return ArrayOf(row, [](int omission) { return val(omission); });
            }));
  val answer = val::object();
  answer.set("count", static_cast<double>(file.draws.size()));
  answer.set("line", DrawFileLine(file));
  answer.set("summary", DrawFileSummary(file));
  answer.set("omissions", table);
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
// {figures: [{name, value, meaning}], summary, meanCount, meanLabel, marks:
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
  emscripten::function("readDraws", &ReadDraws);
  emscripten::function("drawsView", &DrawsView);
  emscripten::function("backtest", &PanelBacktest);
}

}  // namespace shrink::web
