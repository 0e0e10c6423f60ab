// quarlo-pack: resource libraries from folders and back.
//
//   quarlo-pack build OUT.dll DIR    one resource per file of DIR (see pack_folder.h)
//   quarlo-pack list FILE            type, name and size of every resource
//   quarlo-pack extract FILE DIR     every resource as a file below DIR
//
// Exit status: 0 done, 1 failed (with a message), 2 wrong usage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "resources/packs/pack_folder.h"
#include "resources/packs/pe_resources.h"

namespace {

using namespace quarlo::packs;

int Usage() {
  std::fprintf(stderr,
               "usage: quarlo-pack build OUT.dll DIR\n"
               "       quarlo-pack list FILE\n"
               "       quarlo-pack extract FILE DIR\n");
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "quarlo-pack: %s\n", message.c_str());
  return 1;
}

int Build(const std::filesystem::path& out, const std::filesystem::path& dir) {
  auto resources = ResourcesFromFolder(dir);
  if (!resources) return Fail(resources.error());
  auto bytes = WriteResourceFile(*resources);
  if (!bytes) return Fail(bytes.error());
  // Written beside the target and renamed, so a failed build never leaves a
  // half library where the game would find it.
  const std::filesystem::path temp = out.string() + ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!file) return Fail("cannot write " + temp.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp, out, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Fail("cannot write " + out.string());
  }
  return 0;
}

int List(const std::filesystem::path& path) {
  auto file = ResourceFile::Open(path);
  if (!file) return Fail(path.string() + ": " + file.error());
  for (const ResourceEntry& e : file->Entries()) {
    std::printf("%s\t%s\t%zu\n", TypeLabel(e.type).c_str(), e.name.ToString().c_str(), e.size);
  }
  return 0;
}

int Extract(const std::filesystem::path& path, const std::filesystem::path& dir) {
  auto file = ResourceFile::Open(path);
  if (!file) return Fail(path.string() + ": " + file.error());
  int skipped = 0;
  if (quarlo::Status s = WriteResourcesToFolder(*file, dir, &skipped); !s) return Fail(s.error);
  if (skipped > 0) std::fprintf(stderr, "quarlo-pack: %d resources in further languages not written\n", skipped);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
  if (command == "list" && argc == 3) return List(argv[2]);
  if (command == "extract" && argc == 4) return Extract(argv[2], argv[3]);
  return Usage();
}
