// A built program started as a process of its own, as a user or a script starts it: its arguments,
// its environment (this process's, less and plus the variables named) and its standard output and
// error sent to files. For the tests and benchmarks that run the programs whole.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace pave::testing {

struct ProgramStart {
  std::vector<std::string> arguments;   // the program's path, then its arguments
  std::vector<std::string> unset;       // variables taken out of the environment
  std::vector<std::string> set;         // "NAME=value", put into it
  std::string out = "/dev/null";        // where standard output goes
  std::string err = "/dev/null";        // and standard error
};

// Starts the program; returns its process id, or -1 when it cannot be started.
inline pid_t StartProgram(const ProgramStart& start) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e, name = entry.substr(0, entry.find('='));
    bool dropped = false;
    for (const std::string& s : start.unset) dropped = dropped || s == name;
    for (const std::string& s : start.set) dropped = dropped || s.substr(0, s.find('=')) == name;
    if (!dropped) environment.push_back(entry);
  }
  environment.insert(environment.end(), start.set.begin(), start.set.end());
  std::vector<char*> argv, envp;
  for (const std::string& a : start.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, start.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, start.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : pid;
}

// Waits for the program's end: its exit status, or 128 + the signal that ended it.
inline int WaitForProgram(pid_t pid) {
  int raw = 0;
  while (::waitpid(pid, &raw, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

// Starts the program and waits for its end.
inline int RunProgramToItsEnd(const ProgramStart& start) {
  const pid_t pid = StartProgram(start);
  return pid < 0 ? -1 : WaitForProgram(pid);
}

}  // namespace pave::testing
