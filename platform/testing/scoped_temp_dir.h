// A fresh directory under $TMPDIR (or /tmp) for a test, removed with all it
// holds when the test ends; optionally the current directory while it lives.
#ifndef WIRLO_PLATFORM_TESTING_SCOPED_TEMP_DIR_H_
#define WIRLO_PLATFORM_TESTING_SCOPED_TEMP_DIR_H_

#include <string>

namespace wirlo {

class ScopedTempDir {
 public:
  ScopedTempDir();
  ~ScopedTempDir();  // removes the tree; returns to the old directory first
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a name inside the directory.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes a file of these bytes inside the directory.
  void Write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file inside it, "" when missing.
  std::string Read(const std::string& name) const;
  // Makes it the current directory until destruction.
  void Enter();

 private:
  std::string path_;
  std::string old_cwd_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_TESTING_SCOPED_TEMP_DIR_H_
