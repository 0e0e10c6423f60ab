// Files that hold secrets: the remembered account is its owner's alone, and
// so are a new database and data folder of the server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "online/remembered_account.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

unsigned Mode(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
}

TEST(FilesTest, TheRememberedAccountIsItsOwnersAlone) {
  TestServer scratch;  // for its scratch folder
  const auto folder = scratch.dir();
  const auto file = folder / kRememberedAccountFileName;
  std::ofstream(file) << "left by an older version\n";
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  ASSERT_TRUE(SaveRememberedAccount(folder, {"Ann", "secret1"}));
  EXPECT_EQ(Mode(file), 0600u);
  const auto back = LoadRememberedAccount(folder);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pw, "secret1") << "the format is kept";
  EXPECT_FALSE(std::filesystem::exists(folder / (std::string(kRememberedAccountFileName) + ".new")));
}

TEST(FilesTest, ANewDatabaseAndDataFolderAreTheServersAlone) {
  TestServer server;
  server.Start();
  EXPECT_EQ(Mode(server.options.data_dir), 0700u);
  if (!ScratchPostgres::Configured()) {
    EXPECT_EQ(Mode(server.options.db_path), 0600u);
    server.CreateAccount("Ann", "secret1");  // the write-ahead files follow the database
    const std::filesystem::path wal = server.options.db_path + "-wal";
    if (std::filesystem::exists(wal)) {
      EXPECT_EQ(Mode(wal), 0600u);
    }
  }
}

}  // namespace
}  // namespace quarlo::server::testing
