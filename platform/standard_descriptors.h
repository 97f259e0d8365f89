// The standard descriptors of a process started with some of them closed.
#ifndef WIRLO_PLATFORM_STANDARD_DESCRIPTORS_H_
#define WIRLO_PLATFORM_STANDARD_DESCRIPTORS_H_

namespace wirlo {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// none of the program's own files or pipes ever takes one of those numbers:
// a closed standard input then reads as its end. Call first thing in main.
void Open_Standard_Descriptors();

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_STANDARD_DESCRIPTORS_H_
