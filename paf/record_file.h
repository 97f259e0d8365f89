// Fixed-size records of a PAF file: counting them and reading one whole
// record with a single read. Record n starts at n times the record size;
// record 0 is the file's header.
#ifndef WIRLO_PAF_RECORD_FILE_H_
#define WIRLO_PAF_RECORD_FILE_H_

#include <cstddef>
#include <cstdint>

#include "paf/paf_host.h"
#include "platform/files.h"
#include "platform/status.h"

namespace wirlo {

// The largest count a 16-bit record number can reach.
constexpr uint16_t Max_Record_Count = 65535;

// (L - 1) div size for a file of L bytes, a partial last record counted; 0
// for an empty file. A file of more records than 16 bits can number gives
// Max_Record_Count rather than a count that wrapped round.
uint16_t Record_Count(int64_t length, uint32_t size);

// Opens the file, measures it and closes it; 0 when it cannot be opened.
uint16_t Count_File_Records(FileSystem& files, const char* name, uint32_t size);

// Opens the named file, reads record n (size bytes, at most 256) into buffer
// with one read and closes the file. A record cut short by the end of the
// file has its missing bytes as 0. When the file cannot be opened or read,
// shows "Error opening: " and the name through the host and returns why; a
// record that starts at or past the end of a file that shrank since it was
// counted is Damaged, silently.
Status Read_Record(FileSystem& files, PafHost& host, const char* name, uint32_t n, uint32_t size,
                   uint8_t* buffer);

}  // namespace wirlo

#endif  // WIRLO_PAF_RECORD_FILE_H_
