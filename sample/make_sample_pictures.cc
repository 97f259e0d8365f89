// Writes the sample database's photo files: make_sample_pictures DIR NAME...
#include <stdio.h>

#include <string>

#include "sample/sample_pictures.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: make_sample_pictures DIRECTORY RIN1.GIF MRIN2.BMP ...\n");
    return 2;
  }
  const std::string directory = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string bytes;
    // Encoded before the file is opened, so a wrong name creates no file. Files already written
    // for earlier names stay.
    if (wirlo::Encode_Sample_Picture(argv[i], bytes) != 0) {
      fprintf(stderr, "make_sample_pictures: %s is neither a .GIF nor a .BMP name\n", argv[i]);
      return 1;
    }
    const std::string path = directory + "/" + argv[i];
    // Binary mode keeps the C library from changing line-end bytes inside the picture.
    FILE* file = fopen(path.c_str(), "wb");
    // fclose counts too, since buffered bytes may reach the disk, or fail to, at that point.
    if (file == nullptr || fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        fclose(file) != 0) {
      perror(path.c_str());
      return 1;
    }
  }
  return 0;
}
