// Small resource libraries for the pack tests, made with our own writer, and
// the records tests' scratch folder for files on disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resources/packs/pe_resources.h"
#include "tests/records/scratch_dir.h"

namespace quarlo::packs::testing {

// Copies each char as one byte, with no terminator, so embedded zero or high bytes are kept and an
// empty string gives an empty vector.
inline std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A resource of the raw-data type whose name is text; tests look it up again under that type and
// name.
inline NewResource Raw(const std::string& name, const std::string& data) {
  return {ResourceId::Number(kTypeRawData), ResourceId::Text(name), Bytes(data)};
}

// A writer failure becomes a test failure showing the writer's message, and the empty vector
// returned makes later parsing fail instead of crashing.
inline std::vector<std::uint8_t> Library(const std::vector<NewResource>& resources) {
  auto file = WriteResourceFile(resources);
  EXPECT_TRUE(file.ok()) << file.error();
  return file.ok() ? *file : std::vector<std::uint8_t>{};
}

// Writes in binary mode and replaces any existing file; the write is not checked.
inline void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file in binary mode; a file that cannot be opened gives an empty vector.
inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using ::quarlo::testing::ScratchDir;

}  // namespace quarlo::packs::testing
