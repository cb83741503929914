// Start-up: the time from starting each laboratory until its main window has
// painted, beside an empty window of the toolkit alone, in one run on one
// machine. Goal: every program within 1.5 times the bare window. Each
// program is started in turn, seven rounds; the least and the median of each
// are printed with the ratio of the medians, to the empty window and to the
// same window showing one line of text (`--rounds=N` for more rounds). Run it on the display the programs
// use (QT_QPA_PLATFORM=offscreen, or a virtual display), with a window manager
// as on a desktop: without one the toolkit's own start was seen to take three
// to five times as long, which the bare window and every program pay alike,
// so that every ratio comes out smaller than a user's desktop gives. Names of
// laboratories as arguments time those alone beside the two references.
// `--cold` times the first start of the day instead: before each start the
// system's file cache is emptied (written back first), so that every program
// and library is read from the disk again; it needs the right to do so (root).
// `--settle=MS` waits that long before each start, so that a program starts
// on a machine that has been idle, as a user's start does, rather than right
// after the program before it ended: memory the system took back meanwhile
// (a virtual machine's host takes back what its guest freed) costs the next
// start more to take again.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/bare_window.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  const char* name;
  std::string path;
  std::vector<double> ms;
  const char* arg = nullptr;  // this benchmark's own bare windows
  bool lab = false;           // held to the goal
};

// Starts the program with LAB_FIRST_PAINT set and waits for its report;
// milliseconds, or -1 when it ended without one.
double time_to_first_paint(const std::string& path, const char* arg) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> env_text = {"LAB_FIRST_PAINT=1"};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "LAB_FIRST_PAINT=", 16) != 0) env_text.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::string program = path;
  std::string bare = arg ? arg : "";
  std::vector<char*> args = {program.data()};
  if (arg) args.push_back(bare.data());
  args.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  std::string seen;
  char buf[256];
  double ms = -1;
  // A program that waits for the user (a message box before its window)
  // is given ten seconds.
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (waited > 10000 || poll(&p, 1, int(10000 - waited)) <= 0) break;
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, std::size_t(n));
    if (seen.find("first paint\n") != std::string::npos) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  close(out[0]);
  kill(pid, SIGKILL);  // it ends by itself once it has painted
  waitpid(pid, nullptr, 0);
  return ms;
}

// Writes back and forgets the system's cached files; false where this
// process may not.
bool empty_file_cache() {
  sync();
  FILE* f = std::fopen("/proc/sys/vm/drop_caches", "w");
  if (!f) return false;
  const bool written = std::fputs("3\n", f) >= 0;
  return std::fclose(f) == 0 && written;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBareToolkitWindow(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--bare-label") == 0) return RunBareToolkitWindowWithText(argc, argv);
  // The goal's reference is the empty window. The same window with one line
  // of text is listed beside it: it loads the toolkit's fonts, which the empty
  // one never does and every laboratory's window, showing text, must.
  std::vector<Program> programs = {{"bare window", "/proc/self/exe", {}, "--bare", false},
                                   {"bare + text", "/proc/self/exe", {}, "--bare-label", false}};
  static const char* const entries[] = {LAB_PROGRAMS};
  // Names on the command line choose among the laboratories; "name=path"
  // adds another build of one (an earlier one, to time both in one run).
  bool cold = false;
  int rounds = 7;
  int settle_ms = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cold") == 0) cold = true;
    else if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
    else if (std::strncmp(argv[i], "--settle=", 9) == 0) settle_ms = std::max(0, std::atoi(argv[i] + 9));
    else continue;
    argv[i--] = argv[--argc];  // an option is not a program's name
  }
  if (cold && !empty_file_cache()) {
    std::fprintf(stderr, "--cold needs the right to empty the system's file cache (/proc/sys/vm/drop_caches)\n");
    return 2;
  }
  bool named = false;
  for (int i = 1; i < argc; ++i) named = named || !std::strchr(argv[i], '=');
  auto chosen = [&](const char* entry, std::size_t len) {
    if (!named) return true;
    for (int i = 1; i < argc; ++i)
      if (std::strlen(argv[i]) == len && std::strncmp(argv[i], entry, len) == 0) return true;
    return false;
  };
  for (int i = 1; i < argc; ++i)
    if (const char* eq = std::strchr(argv[i], '='))
      programs.push_back({strndup(argv[i], std::size_t(eq - argv[i])), eq + 1, {}, nullptr, false});
  for (const char* entry : entries) {
    const char* eq = std::strchr(entry, '=');
    if (eq && !chosen(entry, std::size_t(eq - entry))) continue;
    if (eq) programs.push_back({nullptr, eq + 1, {}, nullptr, true});
    if (eq) programs.back().name = strndup(entry, std::size_t(eq - entry));
  }
  // Each start is killed once it has painted, before a program could remove
  // what it unpacked for itself (the player's folder of the experiment): the
  // programs' temporary files go into a folder of this run's, removed at its end.
  char temp[] = "/tmp/first_paint-XXXXXX";
  const bool own_temp = mkdtemp(temp) != nullptr;
  if (own_temp) setenv("TMPDIR", temp, 1);
  for (int round = 0; round < rounds; ++round)
    for (Program& p : programs) {
      if (cold) empty_file_cache();
      if (settle_ms > 0) usleep(useconds_t(settle_ms) * 1000);
      const double ms = time_to_first_paint(p.path, p.arg);
      if (ms >= 0) p.ms.push_back(ms);
    }
  if (own_temp) {
    std::error_code ignored;
    std::filesystem::remove_all(temp, ignored);
  }
  const double bare = median(programs[0].ms);
  const double text = median(programs[1].ms);
  std::printf("%-12s %10s %10s %8s %8s\n", "program", "least ms", "median ms", "x bare", "x text");
  // A program that did not paint within its ten seconds in any round is
  // listed as such.
  bool within = true;
  for (const Program& p : programs) {
    if (p.ms.empty()) {
      std::printf("%-12s   did not paint\n", p.name);
      within = within && !p.lab;
      continue;
    }
    const double m = median(p.ms);
    std::printf("%-12s %10.1f %10.1f %8.2f %8.2f\n", p.name, *std::min_element(p.ms.begin(), p.ms.end()), m,
                bare > 0 ? m / bare : 0, text > 0 ? m / text : 0);
    if (p.lab) within = within && (bare <= 0 || m <= 1.5 * bare);
  }
  std::printf("goal (every program within 1.5 x the bare window%s%s): %s\n", cold ? ", cold starts" : "",
              settle_ms > 0 ? ", starts after a pause" : "", within ? "met" : "missed");
  return 0;
}
