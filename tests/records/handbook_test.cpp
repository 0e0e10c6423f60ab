// The program directory the game runs in and the handbook page it opens.
#include "records/handbook.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "resources/languages.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDirectory, LauncherFolderWinsOverTheExecutablesOwn) {
  EXPECT_EQ(ProgramDirectory(nullptr, "/usr/lib/quarlo"), fs::path("/usr/lib/quarlo"));
  EXPECT_EQ(ProgramDirectory("", "/usr/lib/quarlo"), fs::path("/usr/lib/quarlo"));
  EXPECT_EQ(ProgramDirectory("/home/anna/.local/share/quarlo/Quarlo", "/usr/lib/quarlo"),
            fs::path("/home/anna/.local/share/quarlo/Quarlo"));
}

// The handbook as it ships: every language of the game finds its own pages
// under its own folder (the handbook check holds the folders to one page set).
TEST(FindHandbook, EveryLanguageHasItsOwnHandbook) {
  const fs::path dir = fs::temp_directory_path() / ("quarlo-handbook-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_directory_symlink(QUARLO_HANDBOOK, dir / "Help");
  std::set<fs::path> folders;
  for (int language = 0; language < kLanguageCount; ++language) {
    for (const char* name : {"index.html", "rules.html"}) {
      const HandbookPage page = FindHandbook(dir, language, name);
      EXPECT_TRUE(page.translated) << "language " << language << ", " << name;
      EXPECT_EQ(page.page, dir / "Help" / HandbookLanguageCode(language) / name);
    }
    folders.insert(FindHandbook(dir, language).page.parent_path());
  }
  EXPECT_EQ(folders.size(), static_cast<std::size_t>(kLanguageCount));
  fs::remove_all(dir);
}

TEST(FindHandbook, MissingPagesFallBackToEnglish) {
  const fs::path dir = fs::temp_directory_path() / ("quarlo-handbook-missing-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* code : {"en", "ru"}) {
    fs::create_directories(dir / "Help" / code);
    std::ofstream(dir / "Help" / code / "index.html") << "<html></html>";
  }
  std::ofstream(dir / "Help" / "en" / "rules.html") << "<html></html>";
  struct Case {
    int language;
    const char* page;
    const char* folder;
    bool translated;
  };
  const Case cases[] = {
      {1, "index.html", "ru", true},
      // A damaged install: a folder or a page of it gone.
      {2, "index.html", "en", false}, {1, "rules.html", "en", false},
      // A broken setting never points outside the handbook.
      {-1, "index.html", "en", true}, {10, "index.html", "en", true},
  };
  for (const Case& c : cases) {
    const HandbookPage page = FindHandbook(dir, c.language, c.page);
    EXPECT_EQ(page.page, dir / "Help" / c.folder / c.page) << "language " << c.language << ", " << c.page;
    EXPECT_EQ(page.translated, c.translated) << "language " << c.language << ", " << c.page;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quarlo
