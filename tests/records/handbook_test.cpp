// The program directory the game runs in and the handbook page it opens.
#include "records/handbook.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace quarlo {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDirectory, LauncherFolderWinsOverTheExecutablesOwn) {
  EXPECT_EQ(ProgramDirectory(nullptr, "/usr/lib/quarlo"), fs::path("/usr/lib/quarlo"));
  EXPECT_EQ(ProgramDirectory("", "/usr/lib/quarlo"), fs::path("/usr/lib/quarlo"));
  EXPECT_EQ(ProgramDirectory("/home/anna/.local/share/quarlo/Quarlo", "/usr/lib/quarlo"),
            fs::path("/home/anna/.local/share/quarlo/Quarlo"));
}

TEST(FindHandbook, OwnLanguageWhenWrittenElseEnglishWithTheNotice) {
  const fs::path dir = fs::temp_directory_path() / ("quarlo-handbook-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* code : {"en", "ru"}) {
    fs::create_directories(dir / "Help" / code);
    std::ofstream(dir / "Help" / code / "index.html") << "<html></html>";
  }
  struct Case {
    int language;
    const char* folder;
    bool translated;
  };
  const Case cases[] = {
      {0, "en", true}, {1, "ru", true}, {2, "en", false}, {5, "en", false}, {9, "en", false},
      // A broken setting never points outside the handbook.
      {-1, "en", true}, {10, "en", true},
  };
  for (const Case& c : cases) {
    const HandbookPage page = FindHandbook(dir, c.language);
    EXPECT_EQ(page.page, dir / "Help" / c.folder / "index.html") << "language " << c.language;
    EXPECT_EQ(page.translated, c.translated) << "language " << c.language;
  }
  // A German handbook dropped in is found without a change to the program.
  fs::create_directories(dir / "Help" / "de");
  std::ofstream(dir / "Help" / "de" / "index.html") << "<html></html>";
  EXPECT_EQ(FindHandbook(dir, 2).page, dir / "Help" / "de" / "index.html");
  EXPECT_TRUE(FindHandbook(dir, 2).translated);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quarlo
