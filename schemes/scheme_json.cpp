// Reading and writing a scheme as JSON. Reading refuses the whole file at
// the first thing it does not take as it stands, so nothing is half-loaded.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "filters/box_text.h"
#include "numbers/utf8.h"
#include "schemes/scheme.h"
#include "schemes/scheme_rules.h"

namespace shrink {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "numshrink-scheme";
// Version 2 came with the value sets (更多条件): a numshrink from before them
// then says a file that holds one is too new, rather than that its key is
// unknown. A file without value sets is still written as version 1, which
// every numshrink reads. Both are read, whatever they hold.
constexpr int kFormVersion = 1;
constexpr int kValueSetVersion = 2;
constexpr int kNewestVersion = kValueSetVersion;

constexpr std::string_view kTopLevelKeys[] = {"format",     "version",  "name",
                                              "last_three", "last_two", "tolerance"};
constexpr std::string_view kToleranceKeys[] = {"conditions", "min", "max"};

// A refusal on its way out of the parser's callback and the checks below; it
// becomes a SchemeError naming the file.
struct Refusal {
  std::string reason;
};

// Where byte `offset` of the text is, for a user's editor: "第 3 行第 5 列（第 42 字节）",
// counting lines at "\n" and columns in characters.
std::string PlaceOf(std::string_view bytes, std::size_t offset) {
  offset = std::min(offset, bytes.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t at = 0; at < offset; ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列（第 " +
         std::to_string(offset + 1) + " 字节）";
}

// Keeps, while the parser runs, the keys of every open object, so that a key
// given twice is refused: the parser itself would keep only the last, and a
// user's second 定胆码 would silently replace the first.
class DuplicateKeyGuard {
 public:
  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        open_.push_back({event == Json::parse_event_t::object_start, {}, {}});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        open_.pop_back();
        break;
      case Json::parse_event_t::key: {
        Open& object = open_.back();
        object.last_key = parsed.get<std::string>();
        if (!object.keys.insert(object.last_key).second) {
          const std::string path = PathOfInnermost();
          throw Refusal{(path.empty() ? "" : Quoted(path) + " 中的") + "键 " +
                        Quoted(object.last_key) + " 出现了两次"};
        }
        break;
      }
      case Json::parse_event_t::value:
        break;
    }
    return true;
  }

 private:
  struct Open {
    bool object;
    std::set<std::string, std::less<>> keys;
    std::string last_key;
  };

  // Where the innermost open object is: "tolerance.last_three", "" at the
  // top. Made only for a message: a path kept for every open value would
  // cost time in the square of the depth.
  [[nodiscard]] std::string PathOfInnermost() const {
    std::string path;
    for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
      if (!open_[i].object) {
        path += "[]";
      } else {
        if (!path.empty()) path += '.';
        path += open_[i].last_key;
      }
    }
    return path;
  }

  std::vector<Open> open_;
};

Json ParseJson(std::string_view bytes) {
  if (bytes.empty()) throw Refusal{"文件是空的"};
  if (const std::size_t invalid = FirstInvalidUtf8(bytes); invalid != std::string_view::npos) {
    throw Refusal{"不是 UTF-8 文本：" + PlaceOf(bytes, invalid)};
  }
  try {
    return Json::parse(bytes.begin(), bytes.end(), DuplicateKeyGuard());
  } catch (const Json::parse_error& error) {
    // `byte` counts from 1 and names the last byte read, the one in the way,
    // or the one past the end when the text stops too soon.
    const std::size_t offset = error.byte == 0 ? 0 : error.byte - 1;
    if (offset >= bytes.size()) {
      throw Refusal{"不是有效的 JSON：内容不完整，在" + PlaceOf(bytes, bytes.size()) + "结束"};
    }
    throw Refusal{"不是有效的 JSON：" + PlaceOf(bytes, offset)};
  } catch (const Json::out_of_range&) {
    throw Refusal{"不是有效的 JSON：有数值超出范围"};
  }
}

bool IsOneOf(std::string_view key, std::span<const std::string_view> keys) {
  for (const std::string_view known : keys) {
    if (key == known) return true;
  }
  return false;
}

// A non-negative integer that fits an int, or a refusal naming it.
int ReadCount(const Json& value, std::string_view where, std::string_view key) {
  const std::string named = Quoted(where) + " 中 " + Quoted(key);
  if (!value.is_number_unsigned()) throw Refusal{named + " 应为非负整数"};
  const auto count = value.get<std::uint64_t>();
  if (count > static_cast<std::uint64_t>(INT_MAX)) {
    throw Refusal{named + " 的值 " + std::to_string(count) + " 过大"};
  }
  return static_cast<int>(count);
}

void CheckFormatAndVersion(const Json& top) {
  const auto format = top.find("format");
  if (format == top.end()) throw Refusal{"缺少 " + Quoted("format") + "，不是 numshrink 方案文件"};
  if (!format->is_string() || format->get<std::string>() != kFormat) {
    throw Refusal{Quoted("format") + " 不是 " + Quoted(kFormat) + "，不是 numshrink 方案文件"};
  }
  const auto version = top.find("version");
  if (version == top.end()) throw Refusal{"缺少 " + Quoted("version")};
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() == 0) {
    throw Refusal{Quoted("version") + " 应为正整数"};
  }
  if (version->get<std::uint64_t>() > static_cast<std::uint64_t>(kNewestVersion)) {
    throw Refusal{"由更新版本的 numshrink 保存（" + Quoted("version") + " 为 " +
                  std::to_string(version->get<std::uint64_t>()) + "），请更新 numshrink 后再打开"};
  }
}

// The panel's object of condition texts, each read as its box reads a paste
// of it: a script's lone "\n" in a list is the "\r\n" the window shows.
PanelScheme ReadPanelObject(const Panel& panel, const Json& object) {
  if (!object.is_object()) throw Refusal{Quoted(panel.name) + " 应为 JSON 对象"};
  PanelScheme panel_scheme;
  for (const auto& [key, value] : object.items()) {
    const PipelineStep* step = FindStep(panel, key);
    if (step == nullptr) throw Refusal{schemes::NotAConditionReason(panel, panel.name, key)};
    if (!value.is_string()) {
      throw Refusal{Quoted(panel.name) + " 中 " + Quoted(key) + " 的值应为文本"};
    }
    std::string text = AsBoxReads(step->kind, value.get_ref<const std::string&>());
    if (std::string problem = schemes::ConditionProblem(panel, key, text); !problem.empty()) {
      throw Refusal{std::move(problem)};
    }
    // An empty text is an empty box, as an absent key is; so is a value set
    // that lists no value.
    if (IsFilled(step->kind, text)) panel_scheme.texts.emplace(key, std::move(text));
  }
  return panel_scheme;
}

ToleranceSettings ReadTolerance(const Panel& panel, const Json& object) {
  const std::string where = "tolerance." + std::string(panel.name);
  if (!object.is_object()) throw Refusal{Quoted(where) + " 应为 JSON 对象"};
  for (const auto& [key, value] : object.items()) {
    if (!IsOneOf(key, kToleranceKeys)) {
      throw Refusal{Quoted(where) + " 中有未知的键 " + Quoted(key)};
    }
  }
  for (const std::string_view key : kToleranceKeys) {
    if (!object.contains(key)) throw Refusal{Quoted(where) + " 中缺少 " + Quoted(key)};
  }
  const Json& conditions = object.at("conditions");
  if (!conditions.is_array()) {
    throw Refusal{Quoted(where) + " 中 " + Quoted("conditions") + " 应为条件名的列表"};
  }
  ToleranceSettings settings;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    if (!conditions[i].is_string()) {
      throw Refusal{Quoted(where) + " 中 " + Quoted("conditions") + " 的第 " +
                    std::to_string(i + 1) + " 项应为文本"};
    }
    settings.ticked.push_back(conditions[i].get<std::string>());
  }
  settings.min = ReadCount(object.at("min"), where, "min");
  settings.max = ReadCount(object.at("max"), where, "max");
  return settings;
}

Scheme ReadScheme(const Json& top) {
  if (!top.is_object()) throw Refusal{"内容应为一个 JSON 对象 {…}，不是 numshrink 方案文件"};
  CheckFormatAndVersion(top);
  for (const auto& [key, value] : top.items()) {
    if (IsOneOf(key, kTopLevelKeys)) continue;
    std::string reason = "有未知的键 " + Quoted(key);
    if (const std::vector<const Panel*> panels = FindPanelsOfKey(key); !panels.empty()) {
      reason += "，条件应写在 " + Quoted(panels.front()->name);
      if (panels.size() > 1) reason += " 或 " + Quoted(panels.back()->name);
      reason += " 中";
    }
    throw Refusal{std::move(reason)};
  }

  Scheme scheme;
  if (const auto name = top.find("name"); name != top.end()) {
    if (!name->is_string()) throw Refusal{Quoted("name") + " 应为文本"};
    scheme.name = name->get<std::string>();
  }
  for (const Panel* panel : kPanels) {
    if (const auto texts = top.find(panel->name); texts != top.end()) {
      scheme.panels.emplace(panel->name, ReadPanelObject(*panel, *texts));
    }
  }
  if (const auto tolerance = top.find("tolerance"); tolerance != top.end()) {
    if (!tolerance->is_object()) throw Refusal{Quoted("tolerance") + " 应为 JSON 对象"};
    for (const auto& [name, settings] : tolerance->items()) {
      const Panel* panel = FindPanel(name);
      if (panel == nullptr) {
        throw Refusal{Quoted("tolerance") + " 中的 " + Quoted(name) + " 不是条件栏的名字（应为 " +
                      Quoted(kLastThreePanel.name) + " 或 " + Quoted(kLastTwoPanel.name) + "）"};
      }
      const auto held = scheme.panels.find(panel->name);
      if (held == scheme.panels.end()) {
        throw Refusal{Quoted("tolerance") + " 中有 " + Quoted(name) + " 的容错设置，但方案中没有 " +
                      Quoted(name)};
      }
      held->second.tolerance = ReadTolerance(*panel, settings);
      if (std::string problem = schemes::ToleranceProblem(*panel, held->second); !problem.empty()) {
        throw Refusal{std::move(problem)};
      }
    }
  }
  return scheme;
}

}  // namespace

bool LooksLikeScheme(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '{';
}

Scheme ParseScheme(std::string_view bytes, std::string_view file_name) {
  try {
    return ReadScheme(ParseJson(bytes));
  } catch (const Refusal& refusal) {
    throw SchemeError("方案文件 " + Quoted(file_name) + "：" + refusal.reason);
  }
}

std::string FormatScheme(const Scheme& scheme) {
  if (const std::string problem = schemes::SchemeProblem(scheme); !problem.empty()) {
    throw SchemeError("方案有误，无法写出：" + problem);
  }
  return schemes::FormatCheckedScheme(scheme);
}

std::string schemes::FormatCheckedScheme(const Scheme& scheme) {
  Json top = Json::object();
  top["format"] = kFormat;
  top["version"] = kFormVersion;
  if (!scheme.name.empty()) top["name"] = scheme.name;
  Json tolerance = Json::object();
  for (const Panel* panel : kPanels) {
    const auto held = scheme.panels.find(panel->name);
    if (held == scheme.panels.end()) continue;
    Json texts = Json::object();
    for (const PipelineStep& step : panel->steps) {
      const auto text = held->second.texts.find(step.key);
      // Every line break of a list is written as "\r\n", as the box reads it.
      if (text != held->second.texts.end() && IsFilled(step.kind, text->second)) {
        texts[std::string(step.key)] = AsBoxReads(step.kind, text->second);
        if (step.kind == BoxKind::kValueSet) top["version"] = kValueSetVersion;
      }
    }
    top[std::string(panel->name)] = std::move(texts);
    if (const auto& settings = held->second.tolerance) {
      tolerance[std::string(panel->name)] = {
          {"conditions", settings->ticked}, {"min", settings->min}, {"max", settings->max}};
    }
  }
  if (!tolerance.empty()) top["tolerance"] = std::move(tolerance);
  return top.dump(2, ' ', false) + "\n";
}

}  // namespace shrink
