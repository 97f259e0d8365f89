// The parts of the programs' help that differ by system: where the details
// are, and the exit status after a stop. POSIX and Windows each have their
// own.
#ifndef WIRLO_PLATFORM_HELP_TEXTS_H_
#define WIRLO_PLATFORM_HELP_TEXTS_H_

namespace wirlo {

// Where a user reads more ("the manual page wirlo(1)").
extern const char* const Details_Place;
// The exit status after a stop ("128 plus the signal after SIGINT or
// SIGTERM"), in lines that fit the help after "arguments, ".
extern const char* const Stop_Exit_Status;

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_HELP_TEXTS_H_
