/*
 * Checks where a resource library is looked for by file name: first in the program's own folder,
 * then in the folder above it. Two libraries hold one raw resource each, "up" (2 bytes) and "here"
 * (4 bytes), so the size read back shows which copy was opened. A cut file, a folder, a relative
 * path and an empty name then test the refusals.
 */
#include "resources/packs/library_search.h"

#include "tests/resources/pack_fixture.h"

namespace quarlo::packs {
namespace {

namespace fs = std::filesystem;

TEST(LibrarySearch, ProgramFolderFirstThenItsParent) {
  testing::ScratchDir scratch;
  const fs::path program = scratch.path() / "Quarlo";
  fs::create_directories(program);
  const auto up = testing::Library({testing::Raw("FonG", "up")});
  const auto here = testing::Library({testing::Raw("FonG", "here")});

  EXPECT_FALSE(LibraryPresent(program, "QovBackG03.dll"));
  EXPECT_FALSE(OpenLibrary(program, "QovBackG03.dll").ok());

  testing::WriteFile(scratch.path() / "QovBackG03.dll", up);
  EXPECT_TRUE(LibraryPresent(program, "QovBackG03.dll"));
  auto found = OpenLibrary(program, "QovBackG03.dll");
  ASSERT_TRUE(found.ok());
  // The lower-case "fong" still finds "FonG"; a size of 2 is "up", so the copy in the parent
  // folder was opened.
  EXPECT_EQ(found->Read(ResourceId::Number(kTypeRawData), ResourceId::Text("fong")).size(), 2u);

  testing::WriteFile(program / "QovBackG03.dll", here);
  found = OpenLibrary(program, "QovBackG03.dll");
  ASSERT_TRUE(found.ok());
  // A size of 4 is "here": once both copies exist, the one beside the program wins.
  EXPECT_EQ(found->Read(ResourceId::Number(kTypeRawData), ResourceId::Text("FonG")).size(), 4u);

  // A damaged file is there, but reads as missing; a folder is no library;
  // a name may not lead elsewhere.
  testing::WriteFile(program / "QovCGraph1.dll", std::vector<std::uint8_t>(up.begin(), up.begin() + 0x210));
  EXPECT_TRUE(LibraryPresent(program, "QovCGraph1.dll"));
  // LibraryPresent only sees that the file exists, while OpenLibrary parses it and fails on the
  // cut bytes.
  EXPECT_FALSE(OpenLibrary(program, "QovCGraph1.dll").ok());
  fs::create_directories(program / "QovCards06A.dll");
  EXPECT_FALSE(LibraryPresent(program, "QovCards06A.dll"));
  EXPECT_FALSE(LibraryPresent(program, "../Quarlo/QovBackG03.dll"));
  EXPECT_FALSE(LibraryPresent(program, ""));
}

}  // namespace
}  // namespace quarlo::packs
