/*
 * Builds the numshrink-cli command line with CLI11, with one subcommand per action. Each
 * subcommand's options bind into one shared Options struct, and each subcommand is paired with a
 * function that performs it. RunCommandLine first checks for an unknown command name itself and
 * moves check's arguments after "--" aside. It then parses the rest and runs the parsed command's
 * function with one InputFiles over `in`, writing the returned text to `out`. Help and version
 * exit 0; parse and usage errors exit 2 with a help hint; a CliError exits with its own code; a
 * missing history and running out of memory exit 1.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "analysis/backtest.h"
#include "cli/backtest_command.h"
#include "cli/cli_error.h"
#include "cli/draw_options.h"
#include "cli/draws_command.h"
#include "cli/input_files.h"
#include "cli/panel_commands.h"
#include "cli/panel_conditions.h"
#include "cli/save_command.h"
#include "cli/tool_commands.h"
#include "cli/trend_command.h"
#include "cli/usage_message.h"
#include "filters/history_sets/history_family.h"
#include "numbers/quoted.h"

namespace shrink::cli {
namespace {

// The program name prefixes every error message, the version line and the help hint.
constexpr const char* kProgram = "numshrink-cli";

// Every key of both panels, for the end of --help; a value set with the
// values it takes.
std::string ConditionKeysHelp() {
  // The footer is built in three parts, each walked panel by panel over kPanels: form-box keys in
  // pipeline order, then each value-set family with the values it takes, then each history family
  // in the same way.
  std::string help = "条件名（主窗口各框的标题），按运行顺序：";
  for (const Panel* panel : kPanels) {
    help += "\n  " + PanelWords(*panel) + "：";
    for (const PipelineStep& step : panel->steps) {
      // Value-set steps are skipped here because their keys are listed in the second part,
      // together with the values they take.
      if (step.kind != BoxKind::kValueSet) help += " " + std::string(step.key);
    }
  }
  help +=
      "\n然后是更多条件，在各框之后运行：KEY=值 保留所列值的号码（以空格或逗号分隔；"
      "数值类的条件还可写范围 a-b，如 和值=\"10-15 18\"）。两个条件栏共有的条件名需要 "
      "--panel，或同时给出只属于一个条件栏的条件。";
  for (const Panel* panel : kPanels) {
    help += "\n  " + PanelWords(*panel) + "：";
    for (const ValueSetFamily& family : panel->value_sets) {
      help += "\n    " + std::string(family.key) + "：" + ValuesSummary(family);
    }
  }
  help +=
      "\n最后是历史条件，读 --draws 给出的开奖数据（上期为最后一期）：重号 与上期相同的数字个数，"
      "定位重号 与上期同位相同的位数，邻号 与上期某个数字相差 1（9 与 0 相邻）的位数，"
      "X位遗漏 该位数字距上次在该位开出的期数（30 及以上为 30+）。";
  for (const Panel* panel : kPanels) {
    help += "\n  " + PanelWords(*panel) + "：";
    for (const HistoryFamily& family : panel->history_sets) {
      help += "\n    " + std::string(family.set.key) + "：" + ValuesSummary(family.set);
    }
  }
  return help;
}

// What the options of one command fill in.
struct Options {
  // One Options serves every subcommand, so fields such as arguments, base, min and max are shared
  // among them; only the function of the command that was parsed reads them.
  ConditionOptions conditions;
  std::vector<std::string> arguments;  // check: [SCHEME] NUMBER...; intersect: FILE...
  std::vector<std::string> numbers;    // check: every argument after "--"
  std::optional<int> min;
  std::optional<int> max;
  bool two = false;
  bool histogram = false;  // tolerant
  std::string base;        // three-two, extract
  std::string twos;        // three-two
  std::string save_to;     // save
  DrawOptions draws;
  BacktestOptions backtest;
  TrendOptions trend;
};

// A list option takes one value each time it is given, so that it never
// swallows the positional arguments after it.
void AddListOption(CLI::App* command, const std::string& name, const std::string& value_name,
                   std::vector<std::string>& values, const std::string& help) {
  command->add_option(name, values, help)->allow_extra_args(false)->type_name(value_name);
}

void AddSetOptions(CLI::App* command, Options& options) {
  AddListOption(command, "--set", "KEY=TEXT", options.conditions.sets,
                "以 TEXT 填入条件框 KEY，替换方案中的（在第一个 \"=\" 处分开；TEXT 为空则"
                "清空该框）");
  AddListOption(command, "--set-file", "KEY=FILE", options.conditions.set_files,
                "以文件 FILE 的文本填入条件框 KEY（\"-\"：标准输入），按条件框读取粘贴文本的"
                "方式读取");
}

void AddPanelOption(CLI::App* command, Options& options) {
  command
      ->add_option(
          "--panel", options.conditions.panel,
          "要处理的条件栏，用于条件名不能确定时（方案含两个条件栏，或两个条件栏共有的条件）")
      ->type_name("three|two");
}

void AddSchemeArgument(CLI::App* command, Options& options) {
  command->add_option("SCHEME", options.conditions.scheme, "条件文本的方案文件（\"-\"：标准输入）")
      ->type_name("");
}

void AddToleranceOptions(CLI::App* command, Options& options) {
  AddListOption(command, "--tick", "KEY", options.conditions.ticks, "勾选已填的条件 KEY 参与容错");
  command->add_option("--min", options.min, "号码最少错几个勾选的条件")->type_name("N");
  command->add_option("--max", options.max, "号码最多错几个勾选的条件")->type_name("N");
}

void AddDrawOptions(CLI::App* command, Options& options, const std::string& what) {
  command->add_option("--draws", options.draws.file, what)->type_name("FILE");
  AddDigitsOption(command, options.draws);
}

// The options' conditions, with the history of the draws --draws names: the
// history conditions predict the draw after the file's last.
PanelConditions ConditionsWithDraws(const Options& options, InputFiles& inputs,
                                    const Panel* otherwise = nullptr) {
  // The history needs *conditions.panel, so it is read only after GatherPanelConditions has
  // settled the panel.
  PanelConditions conditions = GatherPanelConditions(options.conditions, inputs, otherwise);
  conditions.history = HistoryOfOptions(options.draws, *conditions.panel, inputs);
  return conditions;
}

constexpr const char* kHistoryDrawsHelp =
    "开奖数据文件（\"-\"：标准输入）：历史条件以其全部开奖为历史，预测最后一期之后的一期";

// check's arguments: a first one of digits only is a number, anything else
// is the scheme file (write a scheme called 123 as ./123); after "--" every
// argument is a number.
void SplitCheckArguments(Options& options) {
  std::vector<std::string>& arguments = options.arguments;
  // A number must be non-empty and use only the ASCII digits 0-9, so "" and "12a" are taken as a
  // scheme path.
  const auto is_digits = [](const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // For example, "check s.txt 123 456" gives the scheme s.txt and the numbers {123, 456}, while
  // "check 123 456" keeps both as numbers and leaves the scheme unset.
  if (!arguments.empty() && !is_digits(arguments.front())) {
    options.conditions.scheme = arguments.front();
    arguments.erase(arguments.begin());
  }
  // Numbers given after "--" are appended after the positional ones; with neither, there is
  // nothing to check and the command stops with exit 2.
  arguments.insert(arguments.end(), options.numbers.begin(), options.numbers.end());
  if (arguments.empty()) throw UsageError("check：请至少给出一个号码 NUMBER");
}

// The panel of the numbers' width, for a check whose conditions name none:
// "123" is a last-three number, "05" a last-two one.
const Panel* PanelOfWidth(const std::vector<std::string>& numbers) {
  // Only the first number's length is compared: "05" has size 2 and matches a width-2 panel, while
  // a length matching no panel gives nullptr. front() needs a non-empty list, which
  // SplitCheckArguments ensures before this is called.
  for (const Panel* panel : kPanels) {
    if (numbers.front().size() == static_cast<std::size_t>(panel->width)) return panel;
  }
  return nullptr;
}

// Where to look on a usage error: the help of the command given, or of the program.
std::string HelpHint(const CLI::App& app) {
  std::string command = kProgram;
  // After parsing, get_subcommands lists the command that was given, so a failing run gets
  // "numshrink-cli run --help"; before any parse, as for an unknown command, the hint points to
  // the program's own help.
  for (const CLI::App* given : app.get_subcommands()) command += " " + given->get_name();
  return "请用 '" + command + " --help' 查看用法。\n";
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  CLI::App app{
      "按 numshrink 主窗口的条件为后三号码 000-999 或后二号码 00-99 缩水，"
      "并运行它的工具，无需窗口。",
      kProgram};
  SpeakChinese(app);
  // Exactly one subcommand must be given; with none, CLI11 raises a parse error that is reported
  // with exit 2.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string(kProgram) + " " + NUMSHRINK_VERSION,
                       "显示版本后退出");
  app.footer(ConditionKeysHelp() +
             "\n\n退出状态：0 完成，1 输入无法使用，2 用法错误。详见 numshrink-cli(1)。");

  Options options;
  // The lambdas capture `options` by reference, so they see what parsing fills in later. This
  // list's order sets the order of the unknown-command message and of the search for the parsed
  // command.
  std::vector<std::pair<CLI::App*, std::function<std::string(InputFiles&)>>> commands;

  CLI::App* run = app.add_subcommand("run", "条件栏的缩水：结果及其注数（计N注），与窗口所示相同");
  AddSchemeArgument(run, options);
  AddSetOptions(run, options);
  AddPanelOption(run, options);
  AddDrawOptions(run, options, kHistoryDrawsHelp);
  commands.emplace_back(run, [&options](InputFiles& inputs) {
    return RunCommand(ConditionsWithDraws(options, inputs));
  });

  CLI::App* tolerant = app.add_subcommand(
      "tolerant",
      "容错：通过每个未勾选的条件、且错 --min 到 --max 个勾选条件的号码（给出 --tick、"
      "--min、--max 任一项时不用方案的容错设置，未给出的取默认：勾选每个已填的条件，"
      "最少 0，最多 1）");
  AddSchemeArgument(tolerant, options);
  AddSetOptions(tolerant, options);
  AddPanelOption(tolerant, options);
  AddDrawOptions(tolerant, options, kHistoryDrawsHelp);
  AddToleranceOptions(tolerant, options);
  tolerant->add_flag("--histogram", options.histogram,
                     "在计N注之后列出统计窗口在容错旁显示的分布：通过每个未勾选条件的号码，"
                     "按错几个勾选条件计数（没有勾选时按错几个已填条件计数）");
  commands.emplace_back(tolerant, [&options](InputFiles& inputs) {
    return TolerantCommand(ConditionsWithDraws(options, inputs), options.conditions.ticks,
                           options.min, options.max, options.histogram);
  });

  CLI::App* stats =
      app.add_subcommand("stats",
                         "每个已填条件的单独排除、顺序排除、唯一排除；然后是恰好错 f 个条件的号码数"
                         "（以制表符分隔）");
  AddSchemeArgument(stats, options);
  AddSetOptions(stats, options);
  AddPanelOption(stats, options);
  AddDrawOptions(stats, options, kHistoryDrawsHelp);
  commands.emplace_back(stats, [&options](InputFiles& inputs) {
    return StatsCommand(ConditionsWithDraws(options, inputs));
  });

  CLI::App* check = app.add_subcommand(
      "check", "对每个号码 NUMBER：号码、它错的已填条件数及这些条件（以制表符分隔）");
  check
      ->add_option("NUMBER", options.arguments,
                   "[SCHEME] NUMBER...：方案文件（不全是数字的第一个参数），然后是号码（123，"
                   "后二栏为 05）；没有条件指明条件栏时，号码的位数指明它；\"--\" 之后的参数"
                   "都是号码")
      ->type_name("");
  AddSetOptions(check, options);
  AddPanelOption(check, options);
  AddDrawOptions(check, options, kHistoryDrawsHelp);
  commands.emplace_back(check, [&options](InputFiles& inputs) {
    // Splitting must come first: it may take the scheme off the front, and it guarantees a
    // non-empty list before PanelOfWidth reads the first number.
    SplitCheckArguments(options);
    return CheckCommand(ConditionsWithDraws(options, inputs, PanelOfWidth(options.arguments)),
                        options.arguments);
  });

  CLI::App* backtest = app.add_subcommand(
      "backtest",
      "历史验证：对开奖数据的最后 N 期逐期缩水（每期以它之前的全部开奖为历史），"
      "看开奖号是否在结果中；列出每期的期号、开奖号、注数、中/错，然后是与同样注数的"
      "随机号码相比的各项数字");
  AddSchemeArgument(backtest, options);
  AddSetOptions(backtest, options);
  AddPanelOption(backtest, options);
  AddDrawOptions(backtest, options, "开奖数据文件（\"-\"：标准输入），必须给出");
  backtest
      ->add_option("--last", options.backtest.last,
                   "验证最后 N 期（默认 100；最多为期数减一，因第一期之前没有历史）")
      ->check(CountValidator())
      ->type_name("N");
  backtest->add_flag("--tolerant", options.backtest.tolerant,
                     "每期用容错结果代替缩水结果（容错设置取方案的，或 --tick、--min、--max）");
  AddToleranceOptions(backtest, options);
  backtest
      ->add_option("--prize", options.backtest.prize,
                   "每中一期的奖金（元），默认后三 1040、后二 100")
      // Checked as a decimal first, so a word is told "不是数", not "不是整数";
      // unnamed, so the help shows P alone.
      ->check(CLI::TypeValidator<double>(""))
      ->type_name("P");
  backtest->add_flag("--json", options.backtest.json,
                     "输出一个 JSON 对象：比率为小数，金额以元计，draws 从最早一期起");
  backtest->footer(
      "各项数字：命中 h / N，命中率 h/N 及其 95% Wilson 区间；随机期望 = Σ注数 / 1000"
      "（后二 100），即同样注数的随机号码平均命中的期数，区间含随机期望时为“与随机相当”；"
      "总注数 Σ注数；成本 = 2 元 × 总注数；返奖 = 命中期数 × 奖金；返奖率 = 返奖 / 成本；"
      "最长连错为连续不中的最多期数，其后的概率是同样注数的随机号码出现同样长或更长连错的"
      "概率（按每期注数精确计算）；当前连错为最近连续不中的期数。");
  commands.emplace_back(backtest, [&options](InputFiles& inputs) {
    // The prize is checked before any file is read, so a refused prize is a usage error with exit
    // 2; an empty refusal means the value is accepted.
    if (options.backtest.prize) {
      if (const std::string refusal = PrizeRefusal(*options.backtest.prize); !refusal.empty()) {
        throw UsageError("--prize：" + refusal);
      }
    }
    // Backtest does not go through ConditionsWithDraws because --draws here names the draws to
    // test; the last-three panel is used when the conditions name none.
    const PanelConditions conditions =
        GatherPanelConditions(options.conditions, inputs, &kLastThreePanel);
    // A missing --draws is caught only after the conditions are gathered, so errors in the scheme
    // or in --set texts are reported first.
    if (options.draws.file.empty())
      throw UsageError("backtest：请用 --draws FILE 给出开奖数据文件");
    return BacktestCommand(conditions, LoadDraws(options.draws, inputs), options.backtest,
                           options.conditions.ticks, options.min, options.max);
  });

  CLI::App* intersect = app.add_subcommand(
      "intersect", "后三交集工具（加 --two 为后二交集工具）：每个文件 FILE 都列出的号码，及计N注");
  intersect->add_option("FILE", options.arguments, "大底（\"-\"：标准输入）")
      ->required()
      ->type_name("");
  intersect->add_flag("--two", options.two, "大底是后二号码");
  commands.emplace_back(intersect, [&options](InputFiles& inputs) {
    // --two switches the bases from three-digit to two-digit numbers.
    return IntersectCommand(options.arguments, options.two ? 2 : 3, inputs);
  });

  CLI::App* three_two =
      app.add_subcommand("three-two", "后三后二交集：BASE 中后两位在 TWOS 中列出的号码，及计：N注");
  three_two->add_option("BASE", options.base, "后三大底（\"-\"：标准输入）")
      ->required()
      ->type_name("");
  three_two->add_option("TWOS", options.twos, "后二号码（\"-\"：标准输入）")
      ->required()
      ->type_name("");
  commands.emplace_back(three_two, [&options](InputFiles& inputs) {
    return ThreeTwoCommand(options.base, options.twos, inputs);
  });

  CLI::App* extract =
      app.add_subcommand("extract", "提取后三后两位号码：BASE 中各不相同的后两位，及计：N注");
  extract->add_option("BASE", options.base, "后三大底（\"-\"：标准输入）")
      ->required()
      ->type_name("");
  commands.emplace_back(
      extract, [&options](InputFiles& inputs) { return ExtractCommand(options.base, inputs); });

  CLI::App* save = app.add_subcommand(
      "save",
      "把 --set 和 --set-file 给出的条件（及容错设置）写成方案文件 SCHEME（\"-\"：标准输出）；"
      "无论哪里失败，原有的文件都保持完整");
  save->add_option("SCHEME", options.save_to, "要写入的方案文件")->required()->type_name("");
  AddSetOptions(save, options);
  AddPanelOption(save, options);
  AddToleranceOptions(save, options);
  commands.emplace_back(save, [&options](InputFiles& inputs) {
    return SaveCommand(options.save_to, options.conditions, options.min, options.max, inputs);
  });

  CLI::App* draws = app.add_subcommand(
      "draws",
      "开奖数据：期数、位数、首期、末期及其开奖号、跳过的行（行数及第一个），及每个数字在"
      "每一位的当前遗漏（距它上次在该位开出隔了几期，从未开出则为期数）");
  draws
      ->add_option("FILE", options.draws.file,
                   "开奖数据文件（\"-\"：标准输入），UTF-8、UTF-16 或 GBK：每期一行，期号（4 到 "
                   "12 位数字，或写作 第2025189期），可有日期（2024-06-02），然后是号码（816 或 "
                   "8,1,6），其后各列不读；标题行写明号码所在的列（百,十,个 或 开奖号码1… 等）时，"
                   "只读这些列；其他的行跳过")
      ->required()
      ->type_name("");
  AddDigitsOption(draws, options.draws);
  commands.emplace_back(
      draws, [&options](InputFiles& inputs) { return DrawsCommand(options.draws, inputs); });

  CLI::App* trend = app.add_subcommand(
      "trend",
      "走势图：开奖数据的最后 N 期，每期一行：期号、开奖号，条件栏的每一位（后三：百位、十位、"
      "个位；后二：十位、个位）各十列，开出的数字记作 [7]，其余为该数字在该位于这期之后的遗漏"
      "（从文件第一期数起），然后是和值、跨度、形态；其后是每个数字在每一位的出现次数、理论次数、"
      "最大遗漏、平均遗漏、当前遗漏及遗漏概率（以制表符分隔）");
  trend->add_option("DRAWS", options.draws.file, "开奖数据文件（\"-\"：标准输入）")
      ->required()
      ->type_name("");
  trend->add_option("--last", options.trend.last, "显示最后 N 期（默认 50；超过期数时显示全部）")
      ->check(CountValidator())
      ->type_name("N");
  trend->add_option("--panel", options.conditions.panel, "条件栏：three 后三（默认）或 two 后二")
      ->type_name("three|two");
  AddDigitsOption(trend, options.draws);
  trend->add_flag("--json", options.trend.json,
                  "输出一个 JSON 对象：rows 从最早一期起，omissions 为每一位十个数字的遗漏，"
                  "summary 为每一位十个数字的各项统计");
  trend->footer(std::string(kTrendChanceNote) +
                "：某一位的某个数字连续 k 期不开出的概率是 0.9 的 k 次方（遗漏概率），"
                "而它下期开出的概率仍是 10%。理论次数 = 期数 × 10%；平均遗漏 = (期数 − 出现次数) / "
                "(出现次数 + 1)。");
  commands.emplace_back(trend, [&options](InputFiles& inputs) {
    // trend reads no scheme, so only --panel can name a panel; without it the last-three panel is
    // used.
    const Panel* panel = NamedPanel(options.conditions);
    return TrendCommand(panel ? *panel : kLastThreePanel, LoadDraws(options.draws, inputs),
                        options.trend);
  });

  // Each command's own help flag was made before it took the program's
  // option defaults: made again, it joins the other options.
  for (const auto& command : commands)
    command.first->set_help_flag("-h,--help", "显示此帮助后退出");

  // CLI11 would only say that a command is missing.
  if (!args.empty() && !args.front().starts_with('-') &&
      std::none_of(commands.begin(), commands.end(), [&args](const auto& command) {
        // Only a first argument that does not start with '-' is checked, so --help and --version
        // still reach CLI11. For example, "runn" prints the command list and exits 2 without
        // parsing.
        return command.first->get_name() == args.front();
      })) {
    err << kProgram << ": " << Quoted(args.front()) << " 不是命令；命令有";
    for (const auto& command : commands) err << " " << command.first->get_name();
    err << "\n" << HelpHint(app);
    return kExitUsage;
  }

  // CLI11 would take a number after "--" for check's scheme file: what
  // follows it goes to the numbers unparsed.
  std::span<const std::string> parsed = args;
  // For example, "check s.txt -- 012 345" sets the numbers to {012, 345} and parses only "check
  // s.txt". This applies only when check is the first argument, and only the first "--" splits.
  if (!args.empty() && args.front() == check->get_name()) {
    if (const auto dashes = std::find(args.begin(), args.end(), "--"); dashes != args.end()) {
      options.numbers.assign(dashes + 1, args.end());
      parsed = args.first(static_cast<std::size_t>(dashes - args.begin()));
    }
  }
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(parsed.rbegin(), parsed.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help for the command given, or for the program.
    out << app.help();
    return kExitSuccess;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return kExitSuccess;
  } catch (const CLI::ParseError& error) {
    // Every other parse failure is reworded by UsageMessage and followed by the help hint, with
    // exit 2.
    err << kProgram << ": " << UsageMessage(error) << "\n" << HelpHint(app);
    return kExitUsage;
  }

  try {
    // InputFiles is created only after parsing succeeds, and every file the command reads goes
    // through this one object.
    InputFiles inputs(in);
    for (const auto& [command, perform] : commands) {
      // Only one command can be parsed, so the search stops at it; its text reaches `out` only if
      // the function returns without throwing.
      if (command->parsed()) {
        out << perform(inputs);
        break;
      }
    }
  } catch (const CliError& error) {
    err << kProgram << ": " << error.what() << "\n";
    // Only usage errors point to the help; input errors carry their own message and exit 1.
    if (error.exit_code() == kExitUsage) err << HelpHint(app);
    return error.exit_code();
  } catch (const HistoryNeeded& error) {
    // A history condition filled without draws ends here: the advice to give --draws is added, and
    // the status is 1.
    err << kProgram << ": " << error.what() << "（用 --draws FILE 给出开奖数据文件）\n";
    return kExitBadInput;
  } catch (const std::bad_alloc&) {
    // Running out of memory, for example on a huge base, is reported as input that cannot be used.
    err << kProgram << ": 内存不足\n";
    return kExitBadInput;
  }
  return kExitSuccess;
}

}  // namespace shrink::cli
