/*
 * Builds the trend table for a panel from a draw file's draws and prints it either as TrendText or
 * as an indented JSON object with the panel, its places, one object per row and a summary.
 */
#include "cli/trend_command.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace shrink::cli {
namespace {

std::string JsonTable(const Panel& panel, const TrendTable& table) {
  // ordered_json keeps keys in insertion order, so the fields print as listed here rather than
  // sorted.
  nlohmann::ordered_json json;
  json["panel"] = panel.name;
  json["places"] = std::vector<std::string>(table.places.begin(), table.places.end());
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const TrendRow& row : table.rows) {
    rows.push_back({{"issue", row.issue},
                    {"number", row.number},
                    {"omissions", row.omissions},
                    {"sum", row.sum},
                    {"span", row.span},
                    {"form", std::string(row.form)}});
  }
  json["rows"] = std::move(rows);
  const TrendSummary& summary = table.summary;
  json["summary"] = {{"times", summary.times},
                     {"max_omission", summary.max_omission},
                     {"mean_omission", summary.mean_omission},
                     {"current_omission", summary.current_omission},
                     {"p_current", summary.p_current},
                     {"expected_times", summary.expected_times}};
  return json.dump(2, ' ', false) + "\n";
}

}  // namespace

std::string TrendCommand(const Panel& panel, const DrawFile& draws, const TrendOptions& options) {
  const TrendTable table = Trend(panel, draws.draws, options.last);
  return options.json ? JsonTable(panel, table) : TrendText(table);
}

}  // namespace shrink::cli
