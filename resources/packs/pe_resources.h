// The resource section of a Windows PE file (a ".dll" pack), read and written
// without the platform's loader, so that packs made for the original game
// and our own packs load the same way on Linux.
//
// The reader trusts nothing in the file: every offset and size is checked
// against the bytes actually present, a directory reached twice (a loop or a
// shared subtree) makes the file unreadable, and a file that fails any check
// is reported as unreadable as a whole. Callers treat that like a missing
// library. Pure C++; the Qt conversion of pictures lives in pack_images.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/result.h"

namespace quarlo::packs {

// Resource types the program uses.
inline constexpr std::uint16_t kTypeBitmap = 2;
inline constexpr std::uint16_t kTypeRawData = 10;

// A resource type or name: a 16-bit number or a UTF-16 text. Texts compare
// without case (ASCII letters), as resource names always have.
struct ResourceId {
  std::uint16_t number = 0;
  std::u16string text;  // empty for a number

  static ResourceId Number(std::uint16_t n) { return {n, {}}; }
  // From ASCII or UTF-8 text; "#123" is the number 123, as resource scripts write it.
  static ResourceId Text(std::string_view utf8);

  bool IsNumber() const { return text.empty(); }
  bool Matches(const ResourceId& other) const;
  // "10" for a number, the text as UTF-8 otherwise.
  std::string ToString() const;
};

struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  std::uint16_t language = 0;
  std::size_t offset = 0;  // of the data in the file, already checked
  std::size_t size = 0;
};

// The resources of one file. Keeps the file's bytes; entries point into them.
class ResourceFile {
 public:
  // Reads the file whole; files larger than kMaxFileSize are refused.
  static Result<ResourceFile> Open(const std::filesystem::path& path);
  static Result<ResourceFile> Parse(std::vector<std::uint8_t> bytes);

  static constexpr std::size_t kMaxFileSize = 256u << 20;

  const std::vector<ResourceEntry>& Entries() const { return entries_; }
  std::span<const std::uint8_t> Data(const ResourceEntry& entry) const;
  // The first resource of that type and name in any language; nullptr when
  // there is none.
  const ResourceEntry* Find(const ResourceId& type, const ResourceId& name) const;
  // Its bytes, empty when there is no such resource.
  std::span<const std::uint8_t> Read(const ResourceId& type, const ResourceId& name) const;

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<ResourceEntry> entries_;
};

// One resource to write.
struct NewResource {
  ResourceId type;
  ResourceId name;
  std::vector<std::uint8_t> data;
};

// A resource-only PE32+ library holding these resources (language neutral).
// Names are stored upper-case and sorted, as resource compilers store them,
// so that the platform's own lookup finds them too. Fails on two resources
// with the same type and name (in any case).
Result<std::vector<std::uint8_t>> WriteResourceFile(const std::vector<NewResource>& resources);

// A bitmap resource is a DIB without its file header; this puts the header
// back so that any BMP reader takes it. Fails on a header that does not fit.
Result<std::vector<std::uint8_t>> BitmapFileFromDib(std::span<const std::uint8_t> dib);
// The reverse, for packing ".bmp" files.
Result<std::vector<std::uint8_t>> DibFromBitmapFile(std::span<const std::uint8_t> bmp);

}  // namespace quarlo::packs
