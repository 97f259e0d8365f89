// The least a program can do from its start to its first byte: one byte
// written, then gone. photo_first_byte times it beside the viewer.
#include <unistd.h>

int main() { return write(STDOUT_FILENO, "x", 1) == 1 ? 0 : 1; }
