// numshrink-cli run as a process, the way a script runs it: its arguments,
// a text on standard input, what it printed on each stream and its exit
// status. The build passes the program's path as NUMSHRINK_CLI.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_folder.h"

extern char** environ;

namespace shrink::test_support {

struct Ran {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

// Runs `prefix` (a program that runs the next, such as prlimit; may be
// empty), the program, and `args`, with `input` as standard input.
inline Ran RunCli(const std::vector<std::string>& args, std::string_view input = {},
                  const std::vector<std::string>& prefix = {}) {
  const ScratchFolder streams;
  const std::string in = streams.Write("in", input);
  const std::string out = (streams.path() / "out").string();
  const std::string err = (streams.path() / "err").string();

  std::vector<std::string> command = prefix;
  command.emplace_back(NUMSHRINK_CLI);
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : command) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Ran ran;
  if (spawned != 0) {
    ran.err = "cannot start " + command.front();
    return ran;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ran.out = ReadAll(out);
  ran.err = ReadAll(err);
  return ran;
}

}  // namespace shrink::test_support
