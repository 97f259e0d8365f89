/*
 * With no argv0 to fall back on, the path must be absolute and end in wirlo_tests.
 */
#include "platform/program_path.h"

#include <gtest/gtest.h>

namespace wirlo {
namespace {

TEST(ProgramPath, IsTheRunningProgramsWholePath) {
  std::string path = Program_Path(nullptr);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "wirlo_tests");
}

}  // namespace
}  // namespace wirlo
