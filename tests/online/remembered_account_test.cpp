/*
 * Checks the remembered-account file. WriteRememberedAccount writes a header line, the nick and
 * the enciphered password as CRLF lines; ReadRememberedAccount turns such text back into an
 * account or rejects it. Save, Load and Delete do the same through a file in a folder.
 */
#include "online/remembered_account.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace quarlo {
namespace {

TEST(RememberedAccount, FileRoundTripAndForeignFiles) {
  const std::string text = WriteRememberedAccount({"Anna", "se cr#t"});
  EXPECT_EQ(text.rfind("Qov User File\r\nAnna\r\n", 0), 0u) << text;
  EXPECT_EQ(text.find("se cr#t"), std::string::npos) << "the password is kept enciphered";
  const auto read = ReadRememberedAccount(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->nick, "Anna");
  EXPECT_EQ(read->pw, "se cr#t");

  // Refused: a header with a trailing space, no password line, blank lines in place of the nick, a
  // password line of "!!!", and empty text.
  for (const std::string bad : {std::string("Qov User File \r\nAnna\r\nxyz\r\n"), std::string("Qov User File\r\nAnna\r\n"),
                                std::string("Qov User File\r\n\r\n") + text.substr(text.rfind("\r\n", text.size() - 3)),
                                std::string("Qov User File\r\nAnna\r\n!!!\r\n"), std::string()})
    EXPECT_FALSE(ReadRememberedAccount(bad)) << bad;
  EXPECT_TRUE(ReadRememberedAccount("Qov User File\nAnna\n" + text.substr(text.rfind('\n', text.size() - 2) + 1)))
      << "bare line feeds";

  // A space, "#" and "$" each become "-".
  EXPECT_EQ(StartUpPassword("a b#c$d"), "a-b-c-d");
}

TEST(RememberedAccount, SaveLoadDelete) {
  std::random_device device;
  // A random folder name keeps separate runs apart.
  const auto folder = std::filesystem::temp_directory_path() / ("quarlo-remembered-" + std::to_string(device()));
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(LoadRememberedAccount(folder));
  ASSERT_TRUE(SaveRememberedAccount(folder, {"Bob", "pass12"}));
  const auto loaded = LoadRememberedAccount(folder);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pw, "pass12");
  DeleteRememberedAccount(folder);
  DeleteRememberedAccount(folder);  // no file: no error
  EXPECT_FALSE(std::filesystem::exists(folder / kRememberedAccountFileName));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quarlo
