// The physical floor of a GEDCOM conversion: the four PAF files read once,
// whole, and as many bytes as the conversion wrote written to a new file in
// 64 KB writes. bench/gedcom_run.sh times wirlo-gedcom against it.
//
//   gedcom_floor DIR OUTPUT BYTES
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: gedcom_floor DIR OUTPUT BYTES\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<char> buffer(1 << 20);
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT", "NOTES2.DAT"}) {
    const std::string path = folder + "/" + name;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::perror(path.c_str());
      return 1;
    }
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
    close(fd);
  }
  int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    std::perror(argv[2]);
    return 1;
  }
  std::vector<char> piece(64 * 1024, 'x');
  for (unsigned long long left = std::strtoull(argv[3], nullptr, 10); left > 0;) {
    size_t n = left < piece.size() ? static_cast<size_t>(left) : piece.size();
    if (write(out, piece.data(), n) != static_cast<ssize_t>(n)) {
      std::perror(argv[2]);
      return 1;
    }
    left -= n;
  }
  return close(out) == 0 ? 0 : 1;
}
