// Times the photo viewer from its start to the first byte of its picture,
// each mode on a pseudo-terminal of 80 x 25 cells of 10 x 20 pixels, beside
// a trivial program's start to its first byte. The runs go in rounds, each
// round in a new random order, so a busy moment of a shared machine falls on
// all of them alike; the ratios are taken per round.
//
//   photo_first_byte --viewer=PROGRAM --trivial=PROGRAM --picture=DIR/NAME
//                    [--before=PROGRAM] [--old-viewer=PROGRAM] [--rounds=N]
//
// --before times another build of the viewer in the same rounds (its runs
// named before_MODE); --old-viewer a viewer that draws only symbols, by
// COLORTERM or TERM (old_24, old_256). Prints one line per run: round,
// name, milliseconds to the first picture byte, and the processor time the
// program took in all its threads, user and system, in milliseconds
// (tab-separated).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

// One program to time: how it is started and what marks its first
// picture byte.
struct Candidate {
  std::string Name;
  std::string Program;
  std::vector<std::string> Environment;
  std::regex Marker;
};

// The picture's first bytes per mode: the protocol's opening, or for
// symbols the first row's cursor move after the screen is cleared (the
// terminal's own opening clears it too, but no cursor move follows there).
const char* const Symbols_Marker = "\x1b\\[2J\x1b\\[[1-9]";

// Every mode of the viewer, its names after prefix.
void Add_Modes(const std::string& viewer, const std::string& prefix, std::vector<Candidate>& all) {
  auto mode = [](const char* name) { return std::string("WIRLO_PHOTO_MODE=") + name; };
  const std::vector<Candidate> modes = {
      {"kitty", viewer, {mode("kitty")}, std::regex("\x1b_G")},
      {"iterm", viewer, {mode("iterm")}, std::regex("\x1b\\]1337;File=")},
      {"sixel", viewer, {mode("sixel")}, std::regex("\x1bP")},
      {"symbols_24", viewer, {mode("symbols"), "COLORTERM=truecolor"}, std::regex(Symbols_Marker)},
      {"symbols_256", viewer, {mode("symbols"), "TERM=xterm-256color"}, std::regex(Symbols_Marker)},
      {"symbols_16", viewer, {mode("symbols"), "TERM=xterm"}, std::regex(Symbols_Marker)},
  };
  for (Candidate c : modes) {
    c.Name = prefix + c.Name;
    all.push_back(c);
  }
}

std::vector<Candidate> Candidates(const std::string& viewer, const std::string& before,
                                  const std::string& old_viewer, const std::string& trivial) {
  std::vector<Candidate> all = {{"trivial", trivial, {}, std::regex(".")}};
  Add_Modes(viewer, "", all);
  if (!before.empty()) Add_Modes(before, "before_", all);
  if (!old_viewer.empty()) {
    all.push_back({"old_24", old_viewer, {"COLORTERM=truecolor"}, std::regex(Symbols_Marker)});
    all.push_back({"old_256", old_viewer, {"TERM=xterm-256color"}, std::regex(Symbols_Marker)});
  }
  return all;
}

double Now_Ms() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Ms(const struct timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Starts the candidate on a new pseudo-terminal as its controlling terminal
// and returns the milliseconds to its marker, then presses a key and waits
// for it to end; -1 when it failed or took over ten seconds. cpu is the
// processor time it took.
double Time_One(const Candidate& c, const std::string& folder, const std::string& picture,
                double& cpu) {
  cpu = 0;
  int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const std::string slave = ptsname(master);
  struct winsize size = {};
  size.ws_row = 25;
  size.ws_col = 80;
  size.ws_xpixel = 800;
  size.ws_ypixel = 500;
  int slave_fd = open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_fd < 0 || ioctl(slave_fd, TIOCSWINSZ, &size) != 0) return -1;

  std::vector<std::string> environment = {"PATH=/usr/bin:/bin"};
  environment.insert(environment.end(), c.Environment.begin(), c.Environment.end());
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string argument = "~" + picture;
  std::vector<char*> argv = {const_cast<char*>("PHOTO.DRV"), argument.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Opened after the new session begins, so it becomes the controlling
  // terminal.
  posix_spawn_file_actions_addopen(&actions, 0, slave.c_str(), O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, 0, 1);
  posix_spawn_file_actions_adddup2(&actions, 0, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  const double start = Now_Ms();
  pid_t pid = -1;
  int spawned =
      posix_spawn(&pid, c.Program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(slave_fd);
  if (spawned != 0) {
    close(master);
    return -1;
  }
  double found = -1;
  std::string seen;
  bool key_sent = false;
  for (;;) {
    struct pollfd p = {master, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) break;
    char buffer[65536];
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the program has gone
    if (found < 0) {
      const double now = Now_Ms();
      // Looked for in what came last and the few bytes before it.
      size_t from = seen.size() > 16 ? seen.size() - 16 : 0;
      seen.append(buffer, static_cast<size_t>(n));
      if (std::regex_search(seen.begin() + static_cast<long>(from), seen.end(), c.Marker)) {
        found = now - start;
        seen.clear();
      }
    }
    if (found >= 0 && !key_sent) {
      key_sent = write(master, "q", 1) == 1;
    }
  }
  if (!key_sent) kill(pid, SIGKILL);
  int status = 0;
  struct rusage usage = {};
  wait4(pid, &status, 0, &usage);
  cpu = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  close(master);
  return found;
}

// The value of --name=VALUE; a path made absolute, since the programs are
// started in the picture's folder.
std::string Flag(int argc, char** argv, const char* name, bool path = true) {
  const std::string prefix = std::string("--") + name + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
    const char* value = argv[i] + prefix.size();
    char* absolute = path ? realpath(value, nullptr) : nullptr;
    if (absolute == nullptr) return value;
    std::string result = absolute;
    free(absolute);
    return result;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string viewer = Flag(argc, argv, "viewer"), trivial = Flag(argc, argv, "trivial");
  const std::string picture_path = Flag(argc, argv, "picture");
  const std::string rounds_text = Flag(argc, argv, "rounds", false);
  const int rounds = rounds_text.empty() ? 20 : std::atoi(rounds_text.c_str());
  const size_t slash = picture_path.rfind('/');
  if (viewer.empty() || trivial.empty() || slash == std::string::npos || rounds < 1) {
    std::fprintf(stderr,
                 "usage: photo_first_byte --viewer=PROGRAM --trivial=PROGRAM "
                 "--picture=DIR/NAME [--before=PROGRAM] [--old-viewer=PROGRAM] [--rounds=N]\n");
    return 2;
  }
  const std::string folder = picture_path.substr(0, slash);
  const std::string picture = picture_path.substr(slash + 1);
  std::vector<Candidate> candidates =
      Candidates(viewer, Flag(argc, argv, "before"), Flag(argc, argv, "old-viewer"), trivial);
  std::mt19937 shuffle(12345);
  // One round first to warm the page cache; not printed.
  for (int round = 0; round <= rounds; ++round) {
    std::vector<const Candidate*> order;
    for (const Candidate& c : candidates) order.push_back(&c);
    std::shuffle(order.begin(), order.end(), shuffle);
    for (const Candidate* c : order) {
      double cpu = 0;
      const double ms = Time_One(*c, folder, picture, cpu);
      if (ms < 0) {
        std::fprintf(stderr, "photo_first_byte: %s gave no picture\n", c->Name.c_str());
        return 1;
      }
      if (round > 0) std::printf("%d\t%s\t%.3f\t%.3f\n", round, c->Name.c_str(), ms, cpu);
    }
  }
  return 0;
}
