#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "cli/cli_error.h"
#include "cli/input_files.h"
#include "cli/panel_commands.h"
#include "cli/panel_conditions.h"
#include "cli/save_command.h"
#include "cli/tool_commands.h"

namespace shrink::cli {
namespace {

constexpr const char* kProgram = "numshrink-cli";

// Every key of both panels, for the end of --help.
std::string ConditionKeysHelp() {
  std::string help = "Condition keys (the captions of the main window's boxes), in run order:";
  for (const Panel* panel : kPanels) {
    help += "\n  " + std::string(PanelWords(*panel)) + ":";
    for (const PipelineStep& step : panel->steps) help += " " + std::string(step.key);
  }
  return help;
}

// What the options of one command fill in.
struct Options {
  ConditionOptions conditions;
  std::vector<std::string> arguments;  // check: [SCHEME] NUMBER...; intersect: FILE...
  std::vector<std::string> numbers;    // check: every argument after "--"
  std::optional<int> min;
  std::optional<int> max;
  bool two = false;
  std::string base;     // three-two, extract
  std::string twos;     // three-two
  std::string save_to;  // save
};

// A list option takes one value each time it is given, so that it never
// swallows the positional arguments after it.
void AddListOption(CLI::App* command, const std::string& name, const std::string& value_name,
                   std::vector<std::string>& values, const std::string& help) {
  command->add_option(name, values, help)->allow_extra_args(false)->type_name(value_name);
}

void AddSetOptions(CLI::App* command, Options& options) {
  AddListOption(command, "--set", "KEY=TEXT", options.conditions.sets,
                "Fill the box KEY with TEXT, over the scheme's (split at the first \"=\"; "
                "an empty TEXT empties the box)");
  AddListOption(command, "--set-file", "KEY=FILE", options.conditions.set_files,
                "Fill the box KEY with the text of FILE (\"-\": standard input), read as the "
                "box reads pasted text");
}

void AddPanelOption(CLI::App* command, Options& options) {
  command
      ->add_option("--panel", options.conditions.panel,
                   "The panel to work on, when the keys do not tell (a scheme of both panels)")
      ->type_name("three|two");
}

void AddSchemeArgument(CLI::App* command, Options& options) {
  command->add_option("SCHEME", options.conditions.scheme,
                      "A scheme file (方案) of condition texts (\"-\": standard input)");
}

void AddToleranceOptions(CLI::App* command, Options& options) {
  AddListOption(command, "--tick", "KEY", options.conditions.ticks,
                "Tick the filled condition KEY for tolerance (容错)");
  command->add_option("--min", options.min, "The fewest ticked conditions a number may fail")
      ->type_name("N");
  command->add_option("--max", options.max, "The most ticked conditions a number may fail")
      ->type_name("N");
}

// check's arguments: a first one of digits only is a number, anything else
// is the scheme file (write a scheme called 123 as ./123); after "--" every
// argument is a number.
void SplitCheckArguments(Options& options) {
  std::vector<std::string>& arguments = options.arguments;
  const auto is_digits = [](const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!arguments.empty() && !is_digits(arguments.front())) {
    options.conditions.scheme = arguments.front();
    arguments.erase(arguments.begin());
  }
  arguments.insert(arguments.end(), options.numbers.begin(), options.numbers.end());
  if (arguments.empty()) throw UsageError("check: give at least one NUMBER");
}

// The panel of the numbers' width, for a check whose conditions name none:
// "123" is a last-three number, "05" a last-two one.
const Panel* PanelOfWidth(const std::vector<std::string>& numbers) {
  for (const Panel* panel : kPanels) {
    if (numbers.front().size() == static_cast<std::size_t>(panel->width)) return panel;
  }
  return nullptr;
}

// Where to look on a usage error: the help of the command given, or of the program.
std::string HelpHint(const CLI::App& app) {
  std::string command = kProgram;
  for (const CLI::App* given : app.get_subcommands()) command += " " + given->get_name();
  return "Try '" + command + " --help' for more information.\n";
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  CLI::App app{
      "Shrinks (缩水) the last-three numbers 000-999 or the last-two numbers 00-99 by the "
      "conditions of numshrink's main window, and runs its tools, without a window.",
      kProgram};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string(kProgram) + " " + NUMSHRINK_VERSION);
  app.footer(ConditionKeysHelp() +
             "\n\nExit status: 0 done, 1 input that cannot be used, "
             "2 a usage error. See numshrink-cli(1).");

  Options options;
  std::vector<std::pair<CLI::App*, std::function<std::string(InputFiles&)>>> commands;

  CLI::App* run = app.add_subcommand(
      "run", "The panel's 缩水: the result and its count (计N注), as the window shows them");
  AddSchemeArgument(run, options);
  AddSetOptions(run, options);
  AddPanelOption(run, options);
  commands.emplace_back(run, [&options](InputFiles& inputs) {
    return RunCommand(GatherPanelConditions(options.conditions, inputs));
  });

  CLI::App* tolerant = app.add_subcommand(
      "tolerant",
      "The tolerant run (容错): numbers that pass every unticked condition and fail between "
      "--min and --max ticked ones (default: every filled condition ticked, min 0, max 1)");
  AddSchemeArgument(tolerant, options);
  AddSetOptions(tolerant, options);
  AddPanelOption(tolerant, options);
  AddToleranceOptions(tolerant, options);
  commands.emplace_back(tolerant, [&options](InputFiles& inputs) {
    return TolerantCommand(GatherPanelConditions(options.conditions, inputs),
                           options.conditions.ticks, options.min, options.max);
  });

  CLI::App* stats = app.add_subcommand(
      "stats",
      "Per filled condition: 单独排除, 顺序排除, 唯一排除; then how many numbers fail exactly "
      "f conditions (tab-separated)");
  AddSchemeArgument(stats, options);
  AddSetOptions(stats, options);
  AddPanelOption(stats, options);
  commands.emplace_back(stats, [&options](InputFiles& inputs) {
    return StatsCommand(GatherPanelConditions(options.conditions, inputs));
  });

  CLI::App* check = app.add_subcommand(
      "check",
      "For each NUMBER: NUMBER, how many filled conditions it fails, and their keys "
      "(tab-separated)");
  check->add_option("NUMBER", options.arguments,
                    "[SCHEME] NUMBER...: a scheme file (a first argument not all digits), then "
                    "the numbers (123, or 05 on the last-two panel); after \"--\" every "
                    "argument is a number");
  AddSetOptions(check, options);
  AddPanelOption(check, options);
  commands.emplace_back(check, [&options](InputFiles& inputs) {
    SplitCheckArguments(options);
    return CheckCommand(
        GatherPanelConditions(options.conditions, inputs, PanelOfWidth(options.arguments)),
        options.arguments);
  });

  CLI::App* intersect = app.add_subcommand(
      "intersect",
      "后三交集工具 (后二交集工具 with --two): the numbers every FILE lists, and 计N注");
  intersect->add_option("FILE", options.arguments, "A base (大底); \"-\": standard input")
      ->required();
  intersect->add_flag("--two", options.two, "The bases are last-two numbers");
  commands.emplace_back(intersect, [&options](InputFiles& inputs) {
    return IntersectCommand(options.arguments, options.two ? 2 : 3, inputs);
  });

  CLI::App* three_two = app.add_subcommand(
      "three-two",
      "后三后二交集: the numbers of BASE whose last two digits TWOS lists, and 计：N注");
  three_two->add_option("BASE", options.base, "The last-three base; \"-\": standard input")
      ->required();
  three_two->add_option("TWOS", options.twos, "The last-two numbers; \"-\": standard input")
      ->required();
  commands.emplace_back(three_two, [&options](InputFiles& inputs) {
    return ThreeTwoCommand(options.base, options.twos, inputs);
  });

  CLI::App* extract = app.add_subcommand(
      "extract", "提取后三后两位号码: the distinct last two digits of BASE, and 计：N注");
  extract->add_option("BASE", options.base, "The last-three base; \"-\": standard input")
      ->required();
  commands.emplace_back(
      extract, [&options](InputFiles& inputs) { return ExtractCommand(options.base, inputs); });

  CLI::App* save = app.add_subcommand(
      "save",
      "Write the conditions given by --set and --set-file (and tolerance settings) as the "
      "scheme file SCHEME (\"-\": standard output); an earlier file stays whole on any failure");
  save->add_option("SCHEME", options.save_to, "The scheme file to write")->required();
  AddSetOptions(save, options);
  AddToleranceOptions(save, options);
  commands.emplace_back(save, [&options](InputFiles& inputs) {
    return SaveCommand(options.save_to, options.conditions, options.min, options.max, inputs);
  });

  // CLI11 would only say that a command is missing.
  if (!args.empty() && !args.front().starts_with('-') &&
      std::none_of(commands.begin(), commands.end(), [&args](const auto& command) {
        return command.first->get_name() == args.front();
      })) {
    err << kProgram << ": \"" << args.front() << "\" is not a command: the commands are";
    for (const auto& command : commands) err << " " << command.first->get_name();
    err << "\n" << HelpHint(app);
    return kExitUsage;
  }

  // CLI11 would take a number after "--" for check's scheme file: what
  // follows it goes to the numbers unparsed.
  std::span<const std::string> parsed = args;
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
    err << kProgram << ": " << error.what() << "\n" << HelpHint(app);
    return kExitUsage;
  }

  try {
    InputFiles inputs(in);
    for (const auto& [command, perform] : commands) {
      if (command->parsed()) {
        out << perform(inputs);
        break;
      }
    }
  } catch (const CliError& error) {
    err << kProgram << ": " << error.what() << "\n";
    if (error.exit_code() == kExitUsage) err << HelpHint(app);
    return error.exit_code();
  } catch (const std::bad_alloc&) {
    err << kProgram << ": out of memory\n";
    return kExitBadInput;
  }
  return kExitSuccess;
}

}  // namespace shrink::cli
