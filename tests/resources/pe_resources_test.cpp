/*
 * Exercises the PE resource library format: WriteResourceFile builds a library image,
 * ResourceFile::Parse reads it, and Find, Data and Read look resources up by type and name. The
 * tests round-trip assorted resources, check case-blind matching, rebuild the image with a PE32
 * header, and break a known one-resource library in many ways, each of which must fail with a
 * reason. Opening files from disk and rebuilding a BMP file header from a DIB are checked last.
 */
#include "resources/packs/pe_resources.h"

#include <cstring>

#include "tests/resources/pack_fixture.h"

namespace quarlo::packs {
namespace {

using testing::Bytes;
using testing::Library;
using testing::Raw;

// Turns bytes into a string so a mismatch prints readably.
std::string Text(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

TEST(PeResources, WrittenLibraryReadsBackByteForByte) {
  // 70000 bytes need more than 16 bits of size, and the pattern i * 7 (starting at zero) makes a
  // shifted or cut copy compare unequal.
  std::string big(70000, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  const std::vector<NewResource> resources = {
      Raw("Ch09MedB", "\x89PNG one"),
      Raw("Pi5A", big),
      {ResourceId::Text("JPEG"), ResourceId::Text("Fon03Ye"), Bytes("\xFF\xD8 jpeg")},
      {ResourceId::Text("GIF"), ResourceId::Text("GifB"), Bytes("GIF89a")},
      {ResourceId::Number(kTypeBitmap), ResourceId::Number(101), Bytes("dib")},
      Raw("Empty", ""),
  };
  auto file = ResourceFile::Parse(Library(resources));
  ASSERT_TRUE(file.ok()) << file.error();
  // One entry per resource written: none merged or dropped.
  EXPECT_EQ(file->Entries().size(), resources.size());
  for (const NewResource& r : resources) {
    const ResourceEntry* e = file->Find(r.type, r.name);
    ASSERT_NE(e, nullptr) << r.name.ToString();
    // Data must give back exactly the stored bytes, including the empty resource.
    EXPECT_EQ(Text(file->Data(*e)), std::string(r.data.begin(), r.data.end())) << r.name.ToString();
  }
}

TEST(PeResources, NamesAndTypesMatchWithoutCase) {
  auto file = ResourceFile::Parse(Library({{ResourceId::Text("Jpeg"), ResourceId::Text("FonG"), Bytes("bg")},
                                           Raw("Ch09", "nine")}));
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(Text(file->Read(ResourceId::Text("JPEG"), ResourceId::Text("fong"))), "bg");
  EXPECT_EQ(Text(file->Read(ResourceId::Text("jpeg"), ResourceId::Text("FONG"))), "bg");
  EXPECT_EQ(Text(file->Read(ResourceId::Number(10), ResourceId::Text("cH09"))), "nine");
  // A number never matches a name, and the type must match too.
  EXPECT_TRUE(file->Read(ResourceId::Number(kTypeBitmap), ResourceId::Text("Ch09")).empty());
  // The text "10" is a name, not the number 10, so it does not match the numbered raw-data type.
  EXPECT_TRUE(file->Read(ResourceId::Text("10"), ResourceId::Text("Ch09")).empty());
  // A leading '#' turns a text id into a number.
  EXPECT_EQ(ResourceId::Text("#10").number, 10);
  EXPECT_TRUE(ResourceId::Text("#10").IsNumber());
}

TEST(PeResources, WriterRefusesNamesThatDifferOnlyInCase) {
  // Lookups ignore case, so two such names could never be told apart.
  EXPECT_FALSE(WriteResourceFile({Raw("Ch09", "a"), Raw("CH09", "b")}).ok());
}

// The same library with a PE32 header in front of the same section.
std::vector<std::uint8_t> AsPe32(const std::vector<std::uint8_t>& pe64) {
  // Keeps the first 0x58 bytes (DOS header, PE signature and file header, which starts at 0x44),
  // then builds a PE32 optional header in place of the 64-bit one.
  std::vector<std::uint8_t> out(pe64.begin(), pe64.begin() + 0x58);
  auto put16 = [&](std::size_t at, std::uint16_t v) { out[at] = v & 0xFF; out[at + 1] = v >> 8; };
  auto put32 = [&](std::size_t at, std::uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF; };
  put16(0x44, 0x14C);     // i386
  put16(0x44 + 16, 224);  // optional header of PE32
  out.resize(0x58 + 224);
  // 0x10B marks a PE32 optional header.
  put16(0x58, 0x10B);
  // The count of data directories sits at offset 92 of a PE32 optional header; 16 is the full set.
  put32(0x58 + 92, 16);
  // Data directories start at +96 in PE32 and +112 in the 64-bit form; the resource entry is the
  // third 8-byte entry, hence +16 on both sides.
  std::memcpy(&out[0x58 + 96 + 16], &pe64[0x58 + 112 + 16], 8);  // the resource directory entry
  // The section header follows the 240-byte 64-bit optional header (0x58 + 240 = 0x148) and now
  // follows the 224-byte one instead.
  out.insert(out.end(), pe64.begin() + 0x148, pe64.begin() + 0x148 + 40);  // the section header
  // Padding keeps the section data at file offset 0x200, so the offset its header records stays
  // right.
  out.resize(0x200);
  out.insert(out.end(), pe64.begin() + 0x200, pe64.end());
  return out;
}

TEST(PeResources, ReadsPe32) {
  auto file = ResourceFile::Parse(AsPe32(Library({Raw("Ch09", "nine"), Raw("Ch10", "ten")})));
  ASSERT_TRUE(file.ok()) << file.error();
  // The lookup succeeds only if the resource directory was found through the PE32 header.
  EXPECT_EQ(Text(file->Read(ResourceId::Number(10), ResourceId::Text("ch10"))), "ten");
}

// Hand-broken copies of a one-resource library whose layout is known: the
// section starts at 0x200 with the type directory; the name directory is at
// +24, the language directory at +48, the data entry at +72, the strings
// "JPEG" at +88 and "FONG" at +98, the data at +112.
constexpr std::size_t kKeep = ~std::size_t{0};
// One way to damage the sample library: a label for the test name, an optional truncation and an
// optional patched 32-bit value.
struct Breakage {
  const char* what;
  std::size_t size;  // cut the file to this size, or kKeep
  std::size_t at;    // patch a 32-bit value here, or kKeep
  std::uint32_t value;
};
// Makes gtest print the label instead of the raw struct bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.what; }

class BrokenFile : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenFile, ReadsAsUnreadableWithAReason) {
  std::vector<std::uint8_t> bytes = Library({{ResourceId::Text("JPEG"), ResourceId::Text("FonG"), Bytes("picture")}});
  // The undamaged library must parse, so any failure below comes from the damage.
  ASSERT_TRUE(ResourceFile::Parse(bytes).ok());
  const Breakage& b = GetParam();
  if (b.at != kKeep) {
    ASSERT_LE(b.at + 4, bytes.size());
    // The value is stored little-endian, as PE fields are; the patch comes before the cut, which
    // the ASSERT_LE above bounds by the full size.
    for (int i = 0; i < 4; ++i) bytes[b.at + i] = static_cast<std::uint8_t>(b.value >> (8 * i));
  }
  if (b.size != kKeep) bytes.resize(b.size);
  auto file = ResourceFile::Parse(bytes);
  EXPECT_FALSE(file.ok()) << b.what;
  // A refusal must carry a non-empty reason.
  EXPECT_FALSE(file.error().empty());
}

// Header patches below use the same offsets as AsPe32: machine and section count together at 0x44,
// optional header size at 0x44 + 16, optional header at 0x58, section header at 0x148.
constexpr std::size_t kRoot = 0x200;
// Directory entries follow a 16-byte directory header and are 8 bytes each, a name word then an
// offset word; a set high bit in the offset marks a subdirectory. So kRoot + 16 + 4 is the root
// entry's offset, and 0x80000000 sends it back to the root; kRoot + 40 + 4 is the name directory's
// entry, and 0x80000018 points it at its own +24.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFile,
    ::testing::Values(
        Breakage{"empty file", 0, kKeep, 0},
        Breakage{"short DOS header", 30, kKeep, 0},
        Breakage{"not MZ", kKeep, 0, 0x00905A4E},
        Breakage{"PE header offset past the end", kKeep, 0x3C, 0xFFFFFFF0},
        Breakage{"headers cut short", 0x100, kKeep, 0},
        Breakage{"unknown optional header", kKeep, 0x58, 0x0000010C},
        Breakage{"no room for data directories", kKeep, 0x44 + 16, 0x20220000},
        Breakage{"section count past the end", kKeep, 0x44, 0x7FFF8664},
        Breakage{"section data past the end", kKeep, 0x148 + 20, 0x7FFFFF00},
        Breakage{"section cut inside the directory", kRoot + 40, kKeep, 0},
        Breakage{"section cut inside the data", kRoot + 115, kKeep, 0},
        Breakage{"directory loops to the root", kKeep, kRoot + 16 + 4, 0x80000000},
        Breakage{"name directory points at itself", kKeep, kRoot + 40 + 4, 0x80000018},
        Breakage{"subdirectory past the section", kKeep, kRoot + 16 + 4, 0x8FFFFFF0},
        Breakage{"too many entries", kKeep, kRoot + 12, 0xFFFF0000},
        Breakage{"name offset past the end", kKeep, kRoot + 16, 0xFFFFFFF0},
        Breakage{"name length past the end", kKeep, kRoot + 88, 0x0000FFFF},
        Breakage{"data entry where a directory belongs", kKeep, kRoot + 40 + 4, 72},
        Breakage{"fourth directory level", kKeep, kRoot + 64 + 4, 0x80000000 | 72},
        Breakage{"data entry past the section", kKeep, kRoot + 64 + 4, 0x7FFFFFF8},
        Breakage{"data size overflows", kKeep, kRoot + 72 + 4, 0xFFFFFFFF},
        Breakage{"data address wraps around", kKeep, kRoot + 72, 0xFFFFFFF0},
        Breakage{"data address in no section", kKeep, kRoot + 72, 0x00500000}),
    [](const auto& info) {
      // Labels become test names, which gtest allows only as identifiers: "not MZ" turns into
      // "not_MZ".
      std::string name = info.param.what;
      for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(PeResources, MissingOrOversizedFileIsUnreadable) {
  testing::ScratchDir dir;
  // A file that does not exist is unreadable, not an empty library.
  EXPECT_FALSE(ResourceFile::Open(dir.path() / "QovCards06A.dll").ok());
  // 21 bytes, fewer than the 30 that already fail as a short DOS header in the table.
  testing::WriteFile(dir.path() / "text.dll", Bytes("just text, no library"));
  EXPECT_FALSE(ResourceFile::Open(dir.path() / "text.dll").ok());
}

TEST(PeResources, BitmapFileHeaderIsRebuiltFromTheDib) {
  // A 2 x 1 DIB with a 40-byte header, 8 bits per pixel and a 2-colour palette.
  std::vector<std::uint8_t> dib(40 + 8 + 4, 0);
  dib[0] = 40;
  dib[4] = 2;
  dib[8] = 1;
  dib[12] = 1;
  dib[14] = 8;
  dib[32] = 2;  // colours used
  auto bmp = BitmapFileFromDib(dib);
  ASSERT_TRUE(bmp.ok()) << bmp.error();
  // The pixel offset is the 14-byte file header, the 40-byte DIB header and the 8-byte palette:
  // 62.
  EXPECT_EQ((*bmp)[10], 14 + 40 + 8);  // pixels after the two palette entries
  auto back = DibFromBitmapFile(*bmp);
  ASSERT_TRUE(back.ok());
  // Stripping the file header again must give back the DIB unchanged.
  EXPECT_EQ(*back, dib);

  // 0 and 11 are too small for a DIB header, and 1000 runs past the 52-byte buffer.
  for (std::uint32_t headerSize : {0u, 11u, 1000u}) {
    dib[0] = static_cast<std::uint8_t>(headerSize);
    dib[1] = static_cast<std::uint8_t>(headerSize >> 8);
    EXPECT_FALSE(BitmapFileFromDib(dib).ok()) << headerSize;
  }
  // Twenty zero bytes are shorter than the header and give a header size of 0.
  EXPECT_FALSE(BitmapFileFromDib(std::vector<std::uint8_t>(20, 0)).ok());
}

}  // namespace
}  // namespace quarlo::packs
