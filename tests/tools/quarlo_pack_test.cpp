// quarlo-pack against a folder of files, wrestool and a windres-built library.
#include <cstdio>
#include <map>
#include <sstream>

#include "resources/packs/pe_resources.h"
#include "tests/resources/pack_fixture.h"

namespace quarlo::packs {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Bytes;
using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

// status stays -1 when the command could not be started or did not exit normally.
struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the command through the shell with stderr joined to stdout and reads the output to its end.
// pclose then gives the wait status, from which the exit code is taken.
Outcome Shell(const std::string& command) {
  Outcome run;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Single quotes keep any spaces in a temporary path as part of one shell word.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }
// QUARLO_PACK_TOOL names the tool under test. args is passed to the shell as it stands.
Outcome Pack(const std::string& args) { return Shell(std::string(QUARLO_PACK_TOOL) + " " + args); }
// command -v exits with 0 only when the shell can find the tool.
bool Installed(const std::string& tool) { return Shell("command -v " + tool).status == 0; }

// A 3 x 2 24-bit BMP file.
std::vector<std::uint8_t> SmallBmp() {
  // 14 bytes of file header plus 40 of info header plus two rows. Each row holds 3 pixels of 3
  // bytes, 9 bytes, padded to 12, so the file is 78 bytes.
  std::vector<std::uint8_t> b(14 + 40 + 2 * 12, 0);
  // Writes v low byte first, as BMP fields are stored.
  auto put32 = [&](std::size_t at, std::uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF; };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<std::uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 3);
  put32(22, 2);
  b[26] = 1;
  b[28] = 24;
  // Each pixel byte is the low byte of its own offset (byte 54 holds 54), so the pixel data is not
  // uniform.
  for (std::size_t i = 54; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i);
  return b;
}

// A pack folder with every way of naming a type.
void MakeFolder(const fs::path& dir) {
  fs::create_directories(dir / "JPEG");
  fs::create_directories(dir / "RCDATA");
  fs::create_directories(dir / "ANICURSOR");
  WriteFile(dir / "Ch09Med.png", Bytes("\x89PNG nine of hearts"));
  WriteFile(dir / "Cher.bmp", SmallBmp());
  WriteFile(dir / "GifB.gif", Bytes("GIF89a frames"));
  WriteFile(dir / "JPEG" / "Fon03Ye.jpg", Bytes("\xFF\xD8\xFF background"));
  // The s suffix makes a std::string, so the bytes after the embedded zero bytes are kept.
  WriteFile(dir / "RCDATA" / "Ch09VoiceEng.wav", Bytes("RIFF\x04\0\0\0WAVEfmt "s));
  WriteFile(dir / "RCDATA" / "101.bin", Bytes("numbered"));
  WriteFile(dir / "ANICURSOR" / "CurWait.ani", Bytes("RIFF\x04\0\0\0ACON"s));
}

TEST(QuarloPack, BuildListExtractAndBuildAgainGivesTheSameLibrary) {
  ScratchDir scratch;
  MakeFolder(scratch.path() / "in");
  const fs::path dll = scratch.path() / "pack.dll";
  Outcome built = Pack("build " + Quoted(dll) + " " + Quoted(scratch.path() / "in"));
  ASSERT_EQ(built.status, 0) << built.output;

  Outcome listed = Pack("list " + Quoted(dll));
  ASSERT_EQ(listed.status, 0) << listed.output;
  // Each listed line is the type, the upper-cased name and the size, separated by tabs. "\x89PNG
  // nine of hearts" is 1 + 3 + 15 = 19 bytes. The 78-byte BMP is listed as 64 because its 14-byte
  // file header is not stored.
  for (const char* line : {"RCDATA\tCH09MED\t19\n", "BITMAP\tCHER\t64\n", "GIF\tGIFB\t13\n", "JPEG\tFON03YE\t14\n",
                           "RCDATA\t101\t8\n", "ANICURSOR\tCURWAIT\t12\n"}) {
    EXPECT_NE(listed.output.find(line), std::string::npos) << line << " missing from\n" << listed.output;
  }

  Outcome extracted = Pack("extract " + Quoted(dll) + " " + Quoted(scratch.path() / "out"));
  ASSERT_EQ(extracted.status, 0) << extracted.output;
  // The bitmap gets its file header back and so equals the file it came from.
  EXPECT_EQ(ReadFile(scratch.path() / "out" / "BITMAP" / "CHER.bmp"), SmallBmp());
  EXPECT_EQ(ReadFile(scratch.path() / "out" / "RCDATA" / "CH09MED.png"), Bytes("\x89PNG nine of hearts"));
  const fs::path again = scratch.path() / "again.dll";
  ASSERT_EQ(Pack("build " + Quoted(again) + " " + Quoted(scratch.path() / "out")).status, 0);
  // The rebuilt file matches byte for byte, so build repeats itself exactly and extract keeps
  // every type and name.
  EXPECT_EQ(ReadFile(again), ReadFile(dll));
}

TEST(QuarloPack, RefusesWhatItCannotPack) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "notes.txt", Bytes("an unknown kind"));
  Outcome run = Pack("build " + Quoted(scratch.path() / "x.dll") + " " + Quoted(scratch.path()));
  // An unknown extension makes build fail with status 1 and write no library.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("unknown extension"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(scratch.path() / "x.dll"));
  EXPECT_EQ(Pack("list " + Quoted(scratch.path() / "notes.txt")).status, 1);
  // An unknown command name exits with 2.
  EXPECT_EQ(Pack("unpack").status, 2);
}

TEST(QuarloPack, HostileNamesStayInsideTheFolder) {
  ScratchDir scratch;
  // Names holding ".." test whether extract keeps every written path inside the output folder. A
  // text name made of digits, "123", tests that it stays a name.
  auto dll = WriteResourceFile({{ResourceId::Text("../../up"), ResourceId::Text("../../../escape"), Bytes("x")},
                                {ResourceId::Number(10), ResourceId::Text("123"), Bytes("text named by digits")}});
  ASSERT_TRUE(dll.ok());
  WriteFile(scratch.path() / "hostile.dll", *dll);
  ASSERT_EQ(Pack("extract " + Quoted(scratch.path() / "hostile.dll") + " " + Quoted(scratch.path() / "out")).status, 0);
  std::size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(scratch.path())) {
    if (e.is_regular_file()) ++files;
    // rfind with a start position of 0 checks whether the path begins with the scratch folder's
    // path.
    EXPECT_EQ(e.path().string().rfind(scratch.path().string(), 0), 0u);
  }
  EXPECT_EQ(files, 3u);  // the library and its two resources
  // Built again, the digits stay a name and the dots stay in the names.
  ASSERT_EQ(Pack("build " + Quoted(scratch.path() / "again.dll") + " " + Quoted(scratch.path() / "out")).status, 0);
  // The rebuilt library equals the written one, so "123" came back as a text name and the dots
  // stayed in the names.
  EXPECT_EQ(ReadFile(scratch.path() / "again.dll"), *dll);
}

TEST(QuarloPack, WrestoolListsAndExtractsWhatWeWrote) {
  if (!Installed("wrestool")) GTEST_SKIP() << "wrestool is not installed (Debian package icoutils)";
  ScratchDir scratch;
  MakeFolder(scratch.path() / "in");
  const fs::path dll = scratch.path() / "pack.dll";
  ASSERT_EQ(Pack("build " + Quoted(dll) + " " + Quoted(scratch.path() / "in")).status, 0);
  Outcome listed = Shell("wrestool -l " + Quoted(dll));
  ASSERT_EQ(listed.status, 0) << listed.output;
  auto file = ResourceFile::Open(dll);
  ASSERT_TRUE(file.ok());
  std::istringstream lines(listed.output);
  std::string line;
  std::size_t count = 0;
  while (std::getline(lines, line)) ++count;
  EXPECT_EQ(count, file->Entries().size()) << listed.output;
  for (const ResourceEntry& e : file->Entries()) {
    // wrestool prints numbered types bare and named types in quotes.
    const std::string type = e.type.IsNumber() ? e.type.ToString() : "'" + e.type.ToString() + "'";
    EXPECT_NE(listed.output.find("--type=" + type), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("size=" + std::to_string(e.size) + "]"), std::string::npos) << listed.output;
    // Byte for byte, fetched by type and name.
    // "+" and "-" tell wrestool a name from a number ("ANICURSOR" alone is type 21 to it).
    auto id = [](const ResourceId& i) { return (i.IsNumber() ? "-" : "+") + i.ToString(); };
    Outcome raw = Shell("wrestool -x --raw --type=" + id(e.type) + " --name=" + id(e.name) + " " + Quoted(dll) + " 2>/dev/null");
    const auto data = file->Data(e);
    EXPECT_EQ(raw.output, std::string(data.begin(), data.end())) << e.name.ToString();
  }
}

TEST(QuarloPack, ReadsALibraryMadeByWindresAndLd) {
  if (!Installed("x86_64-w64-mingw32-windres") || !Installed("x86_64-w64-mingw32-ld") || !Installed("cpp"))
    GTEST_SKIP() << "windres, ld or cpp is not installed (Debian packages binutils-mingw-w64-x86-64, cpp)";
  ScratchDir scratch;
  const fs::path& d = scratch.path();
  WriteFile(d / "face.png", Bytes("\x89PNG face"));
  WriteFile(d / "bg.jpg", Bytes("\xFF\xD8\xFF background"));
  WriteFile(d / "cursor.ani", Bytes("RIFF\x04\0\0\0ACON"s));
  WriteFile(d / "anim.gif", Bytes("GIF89a"));
  WriteFile(d / "symbol.bmp", SmallBmp());
  // Six resource lines, including a second copy of face.png under the number 7.
  WriteFile(d / "pack.rc", Bytes("Ch09Cel RCDATA \"face.png\"\n"
                                 "Fon01Gr JPEG \"bg.jpg\"\n"
                                 "CurWait ANICURSOR \"cursor.ani\"\n"
                                 "GifB GIF \"anim.gif\"\n"
                                 "Cher BITMAP \"symbol.bmp\"\n"
                                 "7 RCDATA \"face.png\"\n"));
  // The cross compiler is not needed: the host's preprocessor serves.
  Outcome rc = Shell("cd " + Quoted(d) + " && x86_64-w64-mingw32-windres --preprocessor=cpp pack.rc -O coff -o pack.o && "
                 "x86_64-w64-mingw32-ld --dll -e 0 -s pack.o -o pack.dll");
  ASSERT_EQ(rc.status, 0) << rc.output;
  auto file = ResourceFile::Open(d / "pack.dll");
  ASSERT_TRUE(file.ok()) << file.error();
  // One entry for each line of pack.rc.
  EXPECT_EQ(file->Entries().size(), 6u);
  auto text = [&](const ResourceId& type, const char* name) {
    const auto s = file->Read(type, ResourceId::Text(name));
    return std::string(s.begin(), s.end());
  };
  // Looking up "ch09cel" finds the resource written as Ch09Cel, so names are matched regardless of
  // case.
  EXPECT_EQ(text(ResourceId::Number(kTypeRawData), "ch09cel"), "\x89PNG face");
  EXPECT_EQ(text(ResourceId::Text("jpeg"), "FON01GR"), "\xFF\xD8\xFF background");
  EXPECT_EQ(text(ResourceId::Text("gif"), "gifb"), "GIF89a");
  // The resource compiler's keyword is the standard type 21, not a name.
  EXPECT_EQ(text(ResourceId::Number(21), "CurWait"), "RIFF\x04\0\0\0ACON"s);
  // "#7" asks for the resource whose name is the number 7, as windres stored it.
  EXPECT_EQ(text(ResourceId::Number(kTypeRawData), "#7"), "\x89PNG face");
  const auto dib = file->Read(ResourceId::Number(kTypeBitmap), ResourceId::Text("Cher"));
  // BitmapFileFromDib puts the file header back on, so the result equals the original BMP.
  const auto bmp = BitmapFileFromDib(dib);
  ASSERT_TRUE(bmp.ok());
  EXPECT_EQ(*bmp, SmallBmp());
  Outcome listed = Pack("list " + Quoted(d / "pack.dll"));
  // list shows the name upper-cased.
  EXPECT_NE(listed.output.find("JPEG\tFON01GR\t14"), std::string::npos) << listed.output;
}

}  // namespace
}  // namespace quarlo::packs
