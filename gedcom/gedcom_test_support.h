// Test support for wirlo-gedcom: reading what it wrote, with the temporary
// folder and the program runner of the shared test support.
#ifndef WIRLO_GEDCOM_GEDCOM_TEST_SUPPORT_H_
#define WIRLO_GEDCOM_GEDCOM_TEST_SUPPORT_H_

#include <string>
#include <vector>

#include "platform/posix/testing/program_run.h"
#include "platform/testing/scoped_temp_dir.h"

namespace wirlo {

std::string Read_Whole_File(const std::string& path);
// The first line of a GEDCOM text that is longer than Gedcom_Line_Limit
// bytes with its line feed, or has none, with its line number; "" when
// every line fits.
std::string Long_Line(const std::string& gedcom);
// The sorted names in a folder.
std::vector<std::string> Folder_Names(const std::string& path);

}  // namespace wirlo

#endif  // WIRLO_GEDCOM_GEDCOM_TEST_SUPPORT_H_
