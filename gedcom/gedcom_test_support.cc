#include "gedcom/gedcom_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "gedcom/gedcom_text.h"

namespace wirlo {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wirlo-gedcom-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ProgramRun Run_Program(const std::vector<std::string>& argv, const std::string& cwd,
                       const std::vector<std::string>& env, int timeout_seconds) {
  ProgramRun run;
  TempFolder out;
  std::string out_path = out / "out", err_path = out / "err";
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int o = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || o < 0 || e < 0) _exit(126);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (pid > 0) {
    struct rusage usage;
    pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) {
      if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
      run.Peak_Kb = usage.ru_maxrss;
      break;
    }
    if (done < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.Out = Read_Whole_File(out_path);
  run.Err = Read_Whole_File(err_path);
  return run;
}

std::string Read_Whole_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Long_Line(const std::string& gedcom) {
  size_t start = 0, number = 1;
  for (; start < gedcom.size(); ++number) {
    size_t end = gedcom.find('\n', start);
    if (end == std::string::npos || end + 1 - start > Gedcom_Line_Limit)
      return "line " + std::to_string(number) + ": " + gedcom.substr(start, 300);
    start = end + 1;
  }
  return std::string();
}

std::vector<std::string> Folder_Names(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace wirlo
