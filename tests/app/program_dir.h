// A fresh program directory for a window test: named for the test, with
// both club files empty, as `quarlo-club init` would leave them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "records/club_file.h"
#include "records/record_io.h"

namespace quarlo::test {

inline std::filesystem::path MakeProgramDir(const std::string& prefix) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  const ClubLines empty = EmptyClubLines();
  for (bool net : {false, true}) EXPECT_TRUE(WriteNewFile(ClubFilePath(dir, net), JoinLines({empty.begin(), empty.end()})));
  return dir;
}

}  // namespace quarlo::test
