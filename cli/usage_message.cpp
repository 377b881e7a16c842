#include "cli/usage_message.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/quoted.h"

namespace shrink::cli {
namespace {

constexpr std::string_view kHelpFlag = "显示此帮助后退出";

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "--min 的值 “x” 不是整数": an option's value that is not what it takes.
std::string ValueIsNot(std::string_view option, std::string_view given, std::string_view kind) {
  return std::string(option) + " 的值 " + Quoted(given) + " 不是" + std::string(kind);
}

// "--last 的值 “99999999999999999999” 太大": a count the option cannot hold.
std::string ValueIsTooLarge(std::string_view option, std::string_view given) {
  return std::string(option) + " 的值 " + Quoted(given) + " 太大";
}

// How CLI11 reports a value its checks refused, "--prize: Failed parsing x
// as a FLOAT"; CountValidator's refusals take the same shape.
constexpr std::string_view kFailedParsing = ": Failed parsing ";
constexpr std::string_view kAsDecimal = " as a FLOAT";
constexpr std::string_view kAsCount = " as a COUNT";
constexpr std::string_view kTooLarge = " as a COUNT too large";

}  // namespace

CLI::Validator CountValidator() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        const bool digits =
            !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || value.find_first_not_of('0') == std::string::npos) {
          return std::string(kFailedParsing.substr(2)) + value + std::string(kAsCount);
        }
        std::size_t count = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (error != std::errc())
          return std::string(kFailedParsing.substr(2)) + value + std::string(kTooLarge);
        // Decimal as written: CLI11 would read a leading zero as octal.
        value = std::to_string(count);
        return {};
      },
      "");
}

void SpeakChinese(CLI::App& app) {
  const auto formatter = app.get_formatter();
  formatter->label("Usage", "用法");
  formatter->label("OPTIONS", "选项");
  formatter->label("SUBCOMMAND", "命令");
  formatter->label("SUBCOMMANDS", "命令");
  formatter->label("Positionals", "参数");
  formatter->label("REQUIRED", "必需");
  app.option_defaults()->group("选项");
  app.group("命令");
  app.set_help_flag("-h,--help", std::string(kHelpFlag));
}

std::string UsageMessage(const CLI::ParseError& error) {
  const std::string_view what = error.what();
  // "A subcommand is required", "FILE is required"
  constexpr std::string_view kRequired = " is required";
  if (what == "A subcommand is required") return "请给出一个命令";
  if (EndsWith(what, kRequired)) {
    return "缺少 " + std::string(what.substr(0, what.size() - kRequired.size()));
  }
  // "The following argument was not expected: --sett" (or "arguments were")
  if (StartsWith(what, "The following argument")) {
    return "多余的参数：" + std::string(what.substr(what.find(": ") + 2));
  }
  // "Could not convert: --min = x"
  constexpr std::string_view kConvert = "Could not convert: ";
  if (StartsWith(what, kConvert)) {
    const std::string_view given = what.substr(kConvert.size());
    const std::size_t equals = given.find(" = ");
    if (equals != std::string_view::npos) {
      return ValueIsNot(given.substr(0, equals), given.substr(equals + 3), "整数");
    }
  }
  // "--prize: Failed parsing x as a FLOAT", from an option that takes
  // decimals; "--last: Failed parsing -1 as a COUNT", from one that counts.
  if (const std::size_t at = what.find(kFailedParsing); at != std::string_view::npos) {
    const std::string_view option = what.substr(0, at);
    const std::string_view given = what.substr(at + kFailedParsing.size());
    const auto before = [given](std::string_view end) {
      return given.substr(0, given.size() - end.size());
    };
    if (EndsWith(given, kAsDecimal)) return ValueIsNot(option, before(kAsDecimal), "数");
    if (EndsWith(given, kTooLarge)) return ValueIsTooLarge(option, before(kTooLarge));
    if (EndsWith(given, kAsCount)) return ValueIsNot(option, before(kAsCount), "正整数");
  }
  // "--set: 1 required KEY=TEXT missing"
  if (EndsWith(what, " missing")) {
    if (const std::size_t colon = what.find(": "); colon != std::string_view::npos) {
      return std::string(what.substr(0, colon)) + " 缺少值";
    }
  }
  return "命令行有误：" + std::string(what);
}

}  // namespace shrink::cli
