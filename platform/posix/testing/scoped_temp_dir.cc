/*
 * Makes a uniquely named folder for a test, reads and writes files in it, and removes the whole
 * tree on destruction. A test may move into it with Enter, and the destructor then moves back
 * first.
 */
#include "platform/testing/scoped_temp_dir.h"

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wirlo {

namespace {

// Returns 0 even when remove fails, since any other value would stop nftw's walk.
int Remove_Entry(const char* path, const struct stat*, int, struct FTW*) {
  remove(path);
  return 0;
}

}  // namespace

ScopedTempDir::ScopedTempDir() {
  const char* tmp = getenv("TMPDIR");
  // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/wirlo_test_XXXXXX";
  if (mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScopedTempDir::~ScopedTempDir() {
  if (!old_cwd_.empty() && chdir(old_cwd_.c_str()) != 0) {
    // Nowhere to go back to; the tree is still removed.
  }
  // FTW_DEPTH visits contents before their folder, which must be empty to be removed; FTW_PHYS
  // keeps the walk from following symbolic links.
  nftw(path_.c_str(), Remove_Entry, 16, FTW_DEPTH | FTW_PHYS);
}

void ScopedTempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ScopedTempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void ScopedTempDir::Enter() {
  char cwd[4096];
  // Kept from the first call only, so entering twice still leads back to the starting folder.
  if (old_cwd_.empty() && getcwd(cwd, sizeof cwd) != nullptr) old_cwd_ = cwd;
  if (chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
}

}  // namespace wirlo
