// The file seam over POSIX calls. Files are found by their DOS names
// (platform/dos_name.h), opened O_RDONLY and without waiting, read with
// pread; the log is the one file ever written. A name is checked with
// fstat the first time it is opened in a run; from then on a lookup is
// open (O_NOFOLLOW), pread and close, and a read that fails or comes up
// short, which is what a FIFO, a directory or a file replaced or cut short
// gives, checks it again.
#ifndef WIRLO_PLATFORM_POSIX_FILES_H_
#define WIRLO_PLATFORM_POSIX_FILES_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/dos_name.h"
#include "platform/file_identity.h"
#include "platform/files.h"
#include "platform/native_services.h"

namespace wirlo {

// Opens path read-only and without waiting, and keeps it only when it is a
// regular file (or a link to one): Not_Regular for a directory ("Is a
// directory"), FIFO, device or socket ("not a regular file"). st is its
// status. The caller closes fd.
Status Open_Regular_File(const std::string& path, int& fd, struct stat& st);
FileIdentity Identity_Of(const struct stat& st);

class PosixFileSystem : public FileSystem {
 public:
  // Names that are never created or emptied (the database files), matched
  // ignoring case on their last part, whatever directory or link leads there.
  std::vector<std::string> Protected_Names;
  // Called with the path and flags of every open(), for tests.
  std::function<void(const std::string& path, int flags)> Open_Hook;

  Status Open_Read(const std::string& name, int& handle) override;
  Status File_Length(int handle, int64_t& length) override;
  Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  bool Same_File(const std::string& a, const std::string& b) override;
  // Refuses (Permission) a name that leads to a protected file or to a file
  // this file system has opened for reading.
  Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) override;

 private:
  // Open_Read; record adds the file to those Create_Text never replaces;
  // look checks it with fstat even when it was checked before.
  Status Open_Found(const std::string& name, bool record, bool look, int& fd);
  // Opens path and checks with fstat that it is a regular file; link says
  // whether its last part is a link (found out unless known).
  Status Open_Checked(const std::string& path, int& fd, struct stat& st, bool& link);
  void Note_Open(int fd, const std::string& name, bool record);
  // Drops what is known of the name the descriptor was opened by.
  void Forget(int handle);
  bool Is_Protected(const std::string& path);

  // Find_Dos_Name, keeping the names of a directory while it stays
  // unchanged: the photo listing looks for two missing names per record, and
  // reading the directory for each costs a hundred times the failed open.
  std::string Find_Path(const std::string& name);

  struct Resolved {
    std::string Path;
    bool Recorded = false;  // in read_files_ already
    // Found a regular file by an fstat in this run, and no link: opened
    // again with O_NOFOLLOW and no fstat, until a read says otherwise.
    bool Checked = false;
    bool Link = false;  // the last part is a link: checked at every open
  };
  // DOS name -> path found for it, so a repeated lookup is one open().
  std::map<std::string, Resolved> resolved_;
  // What each open descriptor was opened as, by descriptor.
  struct Opened {
    bool Open = false;
    bool Record = false;
    std::string Name;  // the DOS name, a key of resolved_
  };
  std::vector<Opened> opened_;

  // The entries of a directory as read when its change time was Changed.
  struct Listing {
    dev_t Device = 0;
    ino_t Inode = 0;
    int64_t Changed_Sec = 0, Changed_Nsec = 0;
    bool Settled = false;  // read well after that change, so still valid
    DosNameIndex Names;
  };
  std::map<std::string, Listing> listings_;  // by directory path
  // Every file opened for reading.
  std::set<FileIdentity> read_files_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_POSIX_FILES_H_
