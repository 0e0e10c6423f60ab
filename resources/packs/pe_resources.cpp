/*
 * Reads and writes Windows PE files as containers of resources, and converts between BMP files and
 * the header-less DIB form that bitmap resources use. Parse keeps the whole file and walks from
 * the headers into the three-level resource directory (type, name, language), turning each leaf
 * into an entry of ids plus a file offset and size. Data and Read hand out spans into the kept
 * bytes, which stay valid while the ResourceFile lives. WriteResourceFile goes the other way:
 * ResourceSection lays out a sorted resource section, and the writer wraps it in a minimal PE32+
 * DLL image that holds no code.
 */
#include "resources/packs/pe_resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace quarlo::packs {

namespace {

// Folds only ASCII a to z, so matching and ordering treat other letters, such as Cyrillic or
// accented ones, as distinct by case.
char16_t FoldCase(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

std::u16string Upper(std::u16string s) {
  for (char16_t& c : s) c = FoldCase(c);
  return s;
}

// Bounds-checked little-endian reads over the whole file. Every read goes
// through here, so a bad offset can only fail, never read outside.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t size() const { return data_.size(); }
  // Written as a subtraction so that a huge offset or length from the file cannot wrap around and
  // pass the check.
  bool Has(std::uint64_t offset, std::uint64_t length) const {
    return offset <= data_.size() && length <= data_.size() - offset;
  }
  bool U16(std::uint64_t offset, std::uint16_t& out) const {
    if (!Has(offset, 2)) return false;
    // Little-endian, as all PE and BMP fields are.
    out = static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
    return true;
  }
  bool U32(std::uint64_t offset, std::uint32_t& out) const {
    if (!Has(offset, 4)) return false;
    out = static_cast<std::uint32_t>(data_[offset]) | static_cast<std::uint32_t>(data_[offset + 1]) << 8 |
          static_cast<std::uint32_t>(data_[offset + 2]) << 16 | static_cast<std::uint32_t>(data_[offset + 3]) << 24;
    return true;
  }

 private:
  std::span<const std::uint8_t> data_;
};

// The four fields of a 40-byte section header that address translation needs, taken from offsets
// 8, 12, 16 and 20.
struct Section {
  std::uint32_t virtualAddress = 0;
  std::uint32_t virtualSize = 0;
  std::uint32_t rawSize = 0;
  std::uint32_t rawOffset = 0;
};

struct Image {
  std::vector<Section> sections;
  std::uint32_t resourceRva = 0;
  std::uint32_t resourceSize = 0;
};

// Follows the chain of headers: the DOS header gives the PE header's offset at 0x3C; the COFF
// header after the signature gives the section count and the optional header's size; the optional
// header's magic tells where the data-directory count sits, 92 bytes in for PE32 and 108 for
// PE32+. The data directories follow that count at 8 bytes each, and the section table follows the
// optional header.
Result<Image> ReadHeaders(const Bytes& b) {
  using R = Result<Image>;
  std::uint16_t mz = 0;
  std::uint32_t peOffset = 0;
  if (!b.U16(0, mz) || mz != 0x5A4D) return R::Fail("not a PE file (no MZ header)");
  if (!b.U32(0x3C, peOffset)) return R::Fail("truncated DOS header");
  std::uint32_t signature = 0;
  if (!b.U32(peOffset, signature) || signature != 0x00004550) return R::Fail("no PE signature");
  // Kept as 64-bit arithmetic, so that an offset near 4 GiB read from the file cannot wrap.
  const std::uint64_t coff = std::uint64_t{peOffset} + 4;
  std::uint16_t sectionCount = 0, optionalSize = 0;
  if (!b.U16(coff + 2, sectionCount) || !b.U16(coff + 16, optionalSize)) return R::Fail("truncated file header");
  const std::uint64_t optional = coff + 20;
  std::uint16_t magic = 0;
  if (!b.U16(optional, magic)) return R::Fail("truncated optional header");
  std::uint64_t countAt = 0;
  if (magic == 0x10B) {
    countAt = 92;  // PE32
  } else if (magic == 0x20B) {
    countAt = 108;  // PE32+
  } else {
    return R::Fail("unknown optional header kind");
  }
  std::uint32_t dirCount = 0;
  // The count must lie inside the optional header's declared size, not merely inside the file.
  if (countAt + 4 > optionalSize || !b.U32(optional + countAt, dirCount)) return R::Fail("truncated optional header");
  Image image;
  // The resource directory is entry 2 of the data directories.
  const std::uint64_t resourceDir = optional + countAt + 4 + 2 * 8;
  // With two or fewer directories, or a header too short to hold entry 2, the RVA stays 0 and the
  // next check rejects the file.
  if (dirCount > 2 && resourceDir + 8 <= optional + optionalSize) {
    if (!b.U32(resourceDir, image.resourceRva) || !b.U32(resourceDir + 4, image.resourceSize))
      return R::Fail("truncated data directories");
  }
  if (image.resourceRva == 0 || image.resourceSize == 0) return R::Fail("the file has no resources");
  const std::uint64_t table = optional + optionalSize;
  // One range check covers the whole table, so the reads in the loop below cannot fail and their
  // results need no checks.
  if (!b.Has(table, std::uint64_t{sectionCount} * 40)) return R::Fail("section table past the end of the file");
  for (std::uint16_t i = 0; i < sectionCount; ++i) {
    Section s;
    const std::uint64_t at = table + std::uint64_t{i} * 40;
    b.U32(at + 8, s.virtualSize);
    b.U32(at + 12, s.virtualAddress);
    b.U32(at + 16, s.rawSize);
    b.U32(at + 20, s.rawOffset);
    image.sections.push_back(s);
  }
  return R::Ok(std::move(image));
}

// The file bytes behind a stretch of the loaded image: present only when the
// whole stretch lies in one section's data in the file.
bool MapRva(const Image& image, const Bytes& b, std::uint32_t rva, std::uint32_t length, std::uint64_t& offset) {
  for (const Section& s : image.sections) {
    const std::uint64_t start = s.virtualAddress;
    // The larger of the two sizes decides which section owns the RVA, even when the raw size is
    // the smaller.
    const std::uint64_t span = std::max(s.virtualSize, s.rawSize);
    if (rva < start || rva - start >= span) continue;
    const std::uint64_t delta = rva - start;
    // Bytes past the raw data are zero in memory but absent from the file;
    // resources never live there.
    if (delta + length > s.rawSize) return false;
    const std::uint64_t at = std::uint64_t{s.rawOffset} + delta;
    if (!b.Has(at, length)) return false;
    offset = at;
    return true;
  }
  return false;
}

// Recurses through the three directory levels: level 0 picks the type, level 1 the name, level 2
// the language. partial carries the type and name down to the leaves, and each data leaf pushes a
// copy of it, so entries come out in directory order.
class DirectoryWalker {
 public:
  DirectoryWalker(const Image& image, const Bytes& b, std::uint64_t root, std::uint64_t rootLength)
      : image_(image), b_(b), root_(root), length_(rootLength) {}

  Result<std::vector<ResourceEntry>> Walk() {
    std::vector<ResourceEntry> out;
    ResourceEntry partial;
    if (!Directory(0, 0, partial, out)) return Result<std::vector<ResourceEntry>>::Fail(error_);
    return Result<std::vector<ResourceEntry>>::Ok(std::move(out));
  }

 private:
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  // Offsets inside the resource section are relative to its start and must
  // stay inside it.
  bool Inside(std::uint64_t offset, std::uint64_t length) const {
    // Both conditions are needed: the offset must stay within the section's length, and the
    // absolute position must stay within the file.
    return offset <= length_ && length <= length_ - offset && b_.Has(root_ + offset, length);
  }

  // A name is a 16-bit count of UTF-16 units followed by the units themselves, at an offset
  // relative to the section start.
  bool ReadName(std::uint32_t offset, std::u16string& name) {
    std::uint16_t length = 0;
    if (!Inside(offset, 2) || !b_.U16(root_ + offset, length)) return Fail("resource name outside the section");
    if (length == 0) return Fail("empty resource name");
    if (!Inside(std::uint64_t{offset} + 2, std::uint64_t{length} * 2)) return Fail("resource name outside the section");
    name.resize(length);
    for (std::uint16_t i = 0; i < length; ++i) {
      std::uint16_t c = 0;
      // The range was checked whole above, so each read succeeds.
      b_.U16(root_ + offset + 2 + 2u * i, c);
      name[i] = static_cast<char16_t>(c);
    }
    return true;
  }

  bool Directory(std::uint32_t offset, int level, ResourceEntry& partial, std::vector<ResourceEntry>& out) {
    // Each directory offset may be entered only once. This stops cycles, and it also rejects a
    // directory shared by two parents.
    if (!visited_.insert(offset).second) return Fail("resource directory reached twice (a loop)");
    std::uint16_t named = 0, numbered = 0;
    // A directory is a 16-byte header, with its counts of named and numbered entries at offsets 12
    // and 14, followed by 8-byte entries of id and target.
    if (!Inside(offset, 16) || !b_.U16(root_ + offset + 12, named) || !b_.U16(root_ + offset + 14, numbered))
      return Fail("resource directory outside the section");
    const std::uint32_t count = std::uint32_t{named} + numbered;
    if (!Inside(std::uint64_t{offset} + 16, std::uint64_t{count} * 8)) return Fail("resource directory entries outside the section");
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint64_t at = root_ + offset + 16 + std::uint64_t{i} * 8;
      std::uint32_t id = 0, target = 0;
      b_.U32(at, id);
      b_.U32(at + 4, target);
      ResourceId key;
      // The high bit of the id marks an offset to a name string; without it, the id is the number
      // itself.
      if (id & 0x80000000u) {
        if (!ReadName(id & 0x7FFFFFFFu, key.text)) return false;
      } else {
        if (id > 0xFFFF) return Fail("resource number out of range");
        key.number = static_cast<std::uint16_t>(id);
      }
      if (level == 0) partial.type = key;
      if (level == 1) partial.name = key;
      if (level == 2) partial.language = key.number;
      // In the target, the high bit marks a subdirectory; without it, the target is the offset of
      // a data entry.
      const bool subdirectory = target & 0x80000000u;
      if (level < 2) {
        if (!subdirectory) return Fail("resource data where a directory belongs");
        if (!Directory(target & 0x7FFFFFFFu, level + 1, partial, out)) return false;
        continue;
      }
      if (subdirectory) return Fail("resource directory deeper than three levels");
      // A data entry holds an image RVA, not a section offset, which is why MapRva translates it
      // through the section table.
      std::uint32_t rva = 0, size = 0;
      if (!Inside(target, 16) || !b_.U32(root_ + target, rva) || !b_.U32(root_ + target + 4, size))
        return Fail("resource data entry outside the section");
      std::uint64_t fileOffset = 0;
      if (!MapRva(image_, b_, rva, size, fileOffset)) return Fail("resource data outside the file");
      // The entry records a file offset that MapRva has already checked against the file, so Data
      // can cut it out of bytes_ directly.
      partial.offset = static_cast<std::size_t>(fileOffset);
      partial.size = size;
      out.push_back(partial);
    }
    return true;
  }

  const Image& image_;
  const Bytes& b_;
  std::uint64_t root_;
  std::uint64_t length_;
  std::set<std::uint32_t> visited_;
  std::string error_;
};

}  // namespace

// '#' followed by one to five digits names a number, if the value fits: "#14" gives Number(14),
// while "#70000" and "#" stay text.
ResourceId ResourceId::Text(std::string_view utf8) {
  if (utf8.size() > 1 && utf8[0] == '#' &&
      std::all_of(utf8.begin() + 1, utf8.end(), [](char c) { return c >= '0' && c <= '9'; }) && utf8.size() <= 6) {
    const unsigned long n = std::stoul(std::string(utf8.substr(1)));
    if (n <= 0xFFFF) return Number(static_cast<std::uint16_t>(n));
  }
  ResourceId id;
  // Decode UTF-8; an invalid sequence keeps its bytes as they are.
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xC0 && c < 0xE0 && i + 1 < utf8.size()) {
      cp = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      n = 2;
    } else if (c >= 0xE0 && c < 0xF0 && i + 2 < utf8.size()) {
      cp = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
           (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      n = 3;
    }
    id.text.push_back(static_cast<char16_t>(cp));
    i += n;
  }
  return id;
}

// A number never matches a text. Texts must have the same length and are compared with ASCII case
// folded, so "Flag" matches "FLAG".
bool ResourceId::Matches(const ResourceId& other) const {
  if (IsNumber() != other.IsNumber()) return false;
  if (IsNumber()) return number == other.number;
  return text.size() == other.text.size() &&
         std::equal(text.begin(), text.end(), other.text.begin(),
                    [](char16_t a, char16_t b) { return FoldCase(a) == FoldCase(b); });
}

// Encodes each UTF-16 unit separately, in one to three bytes; a number gives its decimal digits.
std::string ResourceId::ToString() const {
  if (IsNumber()) return std::to_string(number);
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// Reads the whole file into memory, refusing anything above kMaxFileSize before allocating, and
// leaves the checks to Parse.
Result<ResourceFile> ResourceFile::Open(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Result<ResourceFile>::Fail("cannot read " + path.string());
  if (size > kMaxFileSize) return Result<ResourceFile>::Fail(path.string() + " is too large for a resource library");
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return Result<ResourceFile>::Fail("cannot read " + path.string());
  return Parse(std::move(bytes));
}

// The bytes are moved into the result first, so the Bytes view and every entry offset refer to the
// buffer the ResourceFile keeps.
Result<ResourceFile> ResourceFile::Parse(std::vector<std::uint8_t> bytes) {
  using R = Result<ResourceFile>;
  ResourceFile file;
  file.bytes_ = std::move(bytes);
  const Bytes b(file.bytes_);
  auto image = ReadHeaders(b);
  if (!image) return R::Fail(image.error());
  std::uint64_t root = 0;
  // The directory needs its header at least; the walk checks the rest
  // against what the section really holds.
  if (!MapRva(*image, b, image->resourceRva, 16, root)) return R::Fail("resource section outside the file");
  // The declared resource size is cut down to the raw bytes that follow the RVA in its section.
  // Example: a size of 0x3000 with only 0x200 raw bytes after the RVA gives 0x200.
  std::uint64_t length = image->resourceSize;
  for (const Section& s : image->sections) {
    if (image->resourceRva >= s.virtualAddress && image->resourceRva - s.virtualAddress < s.rawSize)
      length = std::min<std::uint64_t>(length, s.rawSize - (image->resourceRva - s.virtualAddress));
  }
  auto entries = DirectoryWalker(*image, b, root, length).Walk();
  if (!entries) return R::Fail(entries.error());
  file.entries_ = std::move(*entries);
  return R::Ok(std::move(file));
}

// Valid for entries from this file; the span points into bytes_ and dies with it.
std::span<const std::uint8_t> ResourceFile::Data(const ResourceEntry& entry) const {
  return std::span<const std::uint8_t>(bytes_).subspan(entry.offset, entry.size);
}

// Ignores language and letter case, and returns the first match in directory order, so with
// several languages of one name the first one walked wins.
const ResourceEntry* ResourceFile::Find(const ResourceId& type, const ResourceId& name) const {
  for (const ResourceEntry& e : entries_) {
    if (e.type.Matches(type) && e.name.Matches(name)) return &e;
  }
  return nullptr;
}

// An absent resource and an empty one both give an empty span.
std::span<const std::uint8_t> ResourceFile::Read(const ResourceId& type, const ResourceId& name) const {
  const ResourceEntry* e = Find(type, name);
  return e ? Data(*e) : std::span<const std::uint8_t>();
}

// ---- writing ---------------------------------------------------------------

namespace {

// Appends little-endian values to a growing buffer.
class Out {
 public:
  std::vector<std::uint8_t> bytes;
  void U8(std::uint8_t v) { bytes.push_back(v); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
  void U64(std::uint64_t v) {
    U32(static_cast<std::uint32_t>(v));
    U32(static_cast<std::uint32_t>(v >> 32));
  }
  void Zeros(std::size_t n) { bytes.insert(bytes.end(), n, 0); }
  void PadTo(std::size_t alignment) {
    while (bytes.size() % alignment) U8(0);
  }
  void Put32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
};

// Named entries first in upper-case order, then numbers ascending: the
// order the platform's binary search expects.
struct KeyLess {
  // Used as the map order in ResourceSection, so the output is sorted whatever the input order.
  bool operator()(const ResourceId& a, const ResourceId& b) const {
    if (a.IsNumber() != b.IsNumber()) return !a.IsNumber();
    if (a.IsNumber()) return a.number < b.number;
    return Upper(a.text) < Upper(b.text);
  }
};

// The single section sits at RVA 0x1000 in memory and at file offset 0x200 in the file.
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;

// Rounds up to a multiple of a: AlignUp(0x201, 0x200) is 0x400, and 0 stays 0.
std::uint32_t AlignUp(std::uint64_t v, std::uint32_t a) { return static_cast<std::uint32_t>((v + a - 1) / a * a); }

// The .rsrc section: three directory levels, the data entries, the names,
// then the data, with offsets relative to the section start.
Result<std::vector<std::uint8_t>> ResourceSection(const std::vector<NewResource>& resources) {
  using R = Result<std::vector<std::uint8_t>>;
  // Text ids are upper-cased before they become keys, so "Logo" and "LOGO" of one type collide and
  // fail, just as Matches would confuse them on lookup.
  std::map<ResourceId, std::map<ResourceId, const NewResource*, KeyLess>, KeyLess> tree;
  for (const NewResource& r : resources) {
    ResourceId type = r.type, name = r.name;
    type.text = Upper(type.text);
    name.text = Upper(name.text);
    if (!tree[type].emplace(name, &r).second)
      return R::Fail("two resources named " + name.ToString() + " of type " + type.ToString());
  }
  // Sizes of the parts, to place everything before writing.
  std::size_t dirBytes = 16 + tree.size() * 8;
  std::size_t count = 0;
  for (const auto& [type, names] : tree) {
    dirBytes += 16 + names.size() * 8;       // name directory
    dirBytes += names.size() * (16 + 8);     // one language directory each
    count += names.size();
  }
  const std::size_t entriesAt = dirBytes;
  std::size_t stringsAt = entriesAt + count * 16;
  std::map<std::u16string, std::uint32_t> stringOffsets;
  std::size_t stringBytes = 0;
  // Each distinct text is stored once and shared by every type and name that uses it. Offsets are
  // handed out in traversal order, each string taking a 2-byte length plus 2 bytes per unit.
  auto addString = [&](const ResourceId& id) {
    if (id.IsNumber() || stringOffsets.count(id.text)) return;
    stringOffsets[id.text] = static_cast<std::uint32_t>(stringsAt + stringBytes);
    stringBytes += 2 + 2 * id.text.size();
  };
  for (const auto& [type, names] : tree) {
    addString(type);
    for (const auto& [name, r] : names) addString(name);
  }
  const std::size_t dataAt = AlignUp(stringsAt + stringBytes, 8);
  // The high bit of every offset field marks a name or a subdirectory, so offsets must fit in 31
  // bits.
  if (dataAt > 0x7FFFFFFF) return R::Fail("too many resources");

  Out o;
  auto idField = [&](const ResourceId& id) {
    return id.IsNumber() ? std::uint32_t{id.number} : (0x80000000u | stringOffsets.at(id.text));
  };
  auto dirHeader = [&](std::size_t named, std::size_t numbered) {
    o.U32(0);  // characteristics
    o.U32(0);  // time stamp: none, so that builds are reproducible
    o.U16(0);
    o.U16(0);
    o.U16(static_cast<std::uint16_t>(named));
    o.U16(static_cast<std::uint16_t>(numbered));
  };
  // Counts named and numbered keys for a header; each count is a 16-bit field there.
  auto counts = [](const auto& map, std::size_t& named, std::size_t& numbered) {
    named = numbered = 0;
    for (const auto& [id, v] : map) (id.IsNumber() ? numbered : named)++;
    if (named > 0xFFFF || numbered > 0xFFFF) return false;
    return true;
  };
  std::size_t named = 0, numbered = 0;
  if (!counts(tree, named, numbered)) return R::Fail("too many resource types");
  // Type directory; name directories follow it in order.
  dirHeader(named, numbered);
  // The first name directory starts right after the type directory's header and entries; each name
  // directory takes 16 bytes plus 8 per name.
  std::size_t next = 16 + tree.size() * 8;
  for (const auto& [type, names] : tree) {
    o.U32(idField(type));
    o.U32(0x80000000u | static_cast<std::uint32_t>(next));
    next += 16 + names.size() * 8;
  }
  // Name directories; the language directories follow all of them.
  std::size_t languageAt = next;
  for (const auto& [type, names] : tree) {
    if (!counts(names, named, numbered)) return R::Fail("too many resources of one type");
    dirHeader(named, numbered);
    for (const auto& [name, r] : names) {
      o.U32(idField(name));
      o.U32(0x80000000u | static_cast<std::uint32_t>(languageAt));
      languageAt += 16 + 8;
    }
  }
  // One language directory per name, each holding a single entry that points to its data entry.
  // That offset has no high bit, because it leads to data and not to a subdirectory.
  std::size_t entry = entriesAt;
  for (const auto& [type, names] : tree) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      dirHeader(0, 1);
      o.U32(0);  // language neutral
      o.U32(static_cast<std::uint32_t>(entry));
      entry += 16;
    }
  }
  // Data entries, in the same order as the data.
  std::size_t data = dataAt;
  for (const auto& [type, names] : tree) {
    for (const auto& [name, r] : names) {
      if (r->data.size() > 0x7FFFFFFF || kSectionRva + data + r->data.size() > 0x7FFFFFFF)
        return R::Fail("resources too large");
      // Data entries hold image RVAs, so the section's RVA is added to the section offset.
      o.U32(static_cast<std::uint32_t>(kSectionRva + data));
      o.U32(static_cast<std::uint32_t>(r->data.size()));
      o.U32(0);  // code page
      o.U32(0);
      data = AlignUp(data + r->data.size(), 8);
    }
  }
  // Strings in the order their offsets were handed out.
  std::vector<std::pair<std::uint32_t, std::u16string>> strings;
  for (const auto& [text, offset] : stringOffsets) strings.emplace_back(offset, text);
  // stringOffsets is keyed by text, so sorting by offset restores the order in which the offsets
  // were handed out.
  std::sort(strings.begin(), strings.end());
  for (const auto& [offset, text] : strings) {
    o.U16(static_cast<std::uint16_t>(text.size()));
    for (char16_t c : text) o.U16(c);
  }
  // At this point the buffer holds exactly stringsAt + stringBytes bytes, so padding to 8 puts the
  // first data at dataAt.
  o.PadTo(8);
  for (const auto& [type, names] : tree) {
    for (const auto& [name, r] : names) {
      o.bytes.insert(o.bytes.end(), r->data.begin(), r->data.end());
      o.PadTo(8);
    }
  }
  return R::Ok(std::move(o.bytes));
}

}  // namespace

// Name lengths are capped at 0xFFFF because each string is written with a 16-bit length prefix.
Result<std::vector<std::uint8_t>> WriteResourceFile(const std::vector<NewResource>& resources) {
  using R = Result<std::vector<std::uint8_t>>;
  for (const NewResource& r : resources) {
    if (r.name.text.size() > 0xFFFF || r.type.text.size() > 0xFFFF) return R::Fail("a resource name is too long");
  }
  auto section = ResourceSection(resources);
  if (!section) return section;
  const std::uint32_t rawSize = AlignUp(section->size(), kFileAlignment);
  // Rounded to whole pages and never smaller than one page past the section's RVA. Example: a
  // 0x300-byte section gives AlignUp(0x1300, 0x1000) = 0x2000.
  const std::uint32_t imageSize = AlignUp(kSectionRva + std::max<std::size_t>(section->size(), 1), kSectionAlignment);

  Out o;
  // DOS header: only the signature and the offset of the PE header matter.
  o.U16(0x5A4D);
  // Fills up to 0x3C and then points to 0x40, so the PE header follows right after the 64-byte DOS
  // header.
  o.Zeros(0x3C - 2);
  o.U32(0x40);
  // PE signature and file header.
  o.U32(0x00004550);
  o.U16(0x8664);  // x86-64
  o.U16(1);       // one section
  o.U32(0);       // time stamp
  o.U32(0);
  o.U32(0);
  // 240 = 112 bytes of fixed PE32+ fields + 16 directories × 8 bytes, matching the 108-byte count
  // offset plus 4 that the reader uses.
  o.U16(240);     // optional header of PE32+ with 16 data directories
  o.U16(0x2022);  // executable image, large addresses, DLL
  // Optional header (PE32+).
  o.U16(0x20B);
  o.U8(2);  // linker version
  o.U8(40);
  o.U32(0);            // size of code
  o.U32(rawSize);      // size of initialised data
  o.U32(0);            // size of uninitialised data
  o.U32(0);            // entry point: none, nothing runs
  o.U32(0);            // base of code
  o.U64(0x180000000);  // image base
  o.U32(kSectionAlignment);
  o.U32(kFileAlignment);
  o.U16(6);  // OS version
  o.U16(0);
  o.U16(0);  // image version
  o.U16(0);
  o.U16(6);  // subsystem version
  o.U16(0);
  o.U32(0);  // Win32 version
  o.U32(imageSize);
  o.U32(kFileAlignment);  // size of headers
  o.U32(0);               // checksum
  o.U16(2);               // GUI subsystem
  o.U16(0x0160);          // high-entropy VA, dynamic base, NX compatible
  o.U64(0x100000);        // stack reserve
  o.U64(0x1000);          // stack commit
  o.U64(0x100000);        // heap reserve
  o.U64(0x1000);          // heap commit
  o.U32(0);               // loader flags
  o.U32(16);              // data directories
  // Only entry 2, the resource directory, is filled; every other directory is empty.
  for (int i = 0; i < 16; ++i) {
    if (i == 2) {
      o.U32(kSectionRva);
      o.U32(static_cast<std::uint32_t>(section->size()));
    } else {
      o.U64(0);
    }
  }
  // The one section.
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  // A section header is 40 bytes: the 8-byte name, the virtual size and address, the raw size and
  // offset, two unused pointers, two counts and the flags. All the headers take 0x40 + 4 + 20 +
  // 240 + 40 = 0x158 bytes, which fits before 0x200.
  for (char c : name) o.U8(static_cast<std::uint8_t>(c));
  o.U32(static_cast<std::uint32_t>(section->size()));
  o.U32(kSectionRva);
  o.U32(rawSize);
  o.U32(kFileAlignment);  // raw data right after the headers
  o.U32(0);
  o.U32(0);
  o.U16(0);
  o.U16(0);
  o.U32(0x40000040);  // initialised data, readable
  // Brings the headers up to 0x200, the raw offset declared above; the padding after the section
  // matches rawSize.
  o.PadTo(kFileAlignment);
  o.bytes.insert(o.bytes.end(), section->begin(), section->end());
  o.PadTo(kFileAlignment);
  return R::Ok(std::move(o.bytes));
}

// ---- bitmaps ---------------------------------------------------------------

namespace {

// Where the pixels start inside a DIB: after the header, the colour masks of
// a 40-byte header with bit fields, and the palette.
bool PixelOffset(const Bytes& b, std::uint64_t& offset) {
  std::uint32_t headerSize = 0;
  if (!b.U32(0, headerSize)) return false;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0, colours = 0;
  std::uint64_t entrySize = 4;
  if (headerSize == 12) {
    // The old core header: 16-bit sizes, three-byte palette entries.
    if (!b.U16(10, bitCount)) return false;
    entrySize = 3;
  } else if (headerSize >= 40 && headerSize <= 256) {
    if (!b.U16(14, bitCount) || !b.U32(16, compression) || !b.U32(32, colours)) return false;
  } else {
    return false;
  }
  if (bitCount == 0 || bitCount > 32) return false;
  std::uint64_t palette = colours;
  if (palette == 0 && bitCount <= 8) palette = std::uint64_t{1} << bitCount;
  // A palette larger than 8 bits can index is refused.
  if (palette > 256 && bitCount <= 8) return false;
  offset = headerSize + palette * entrySize;
  // BI_BITFIELDS (3) or BI_ALPHABITFIELDS (6) with the short header carry
  // their masks after it.
  if (headerSize == 40 && compression == 3) offset += 12;
  if (headerSize == 40 && compression == 6) offset += 16;
  // Fails when the header, masks and palette do not all fit in the data.
  return b.Has(0, offset);
}

void Put16(std::vector<std::uint8_t>& v, std::size_t at, std::uint16_t x) {
  v[at] = static_cast<std::uint8_t>(x);
  v[at + 1] = static_cast<std::uint8_t>(x >> 8);
}
void Put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

}  // namespace

// Puts back the 14-byte file header: "BM", the total size, two zero reserved fields and the pixel
// offset counted from the file start. Example: the 8-bit DIB above gets a pixel offset of 1064 +
// 14 = 1078.
Result<std::vector<std::uint8_t>> BitmapFileFromDib(std::span<const std::uint8_t> dib) {
  using R = Result<std::vector<std::uint8_t>>;
  const Bytes b(dib);
  std::uint64_t pixels = 0;
  if (!PixelOffset(b, pixels)) return R::Fail("not a bitmap");
  // Keeps the total size within the header's 32-bit field.
  if (dib.size() > 0xFFFFFFFFu - 14) return R::Fail("bitmap too large");
  std::vector<std::uint8_t> out(14);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(dib.size() + 14));
  Put16(out, 6, 0);
  Put16(out, 8, 0);
  Put32(out, 10, static_cast<std::uint32_t>(pixels + 14));
  out.insert(out.end(), dib.begin(), dib.end());
  return R::Ok(std::move(out));
}

// Cuts off the 14-byte file header. The length check guarantees room for it and a core header, so
// the read of the pixel offset below cannot fail.
Result<std::vector<std::uint8_t>> DibFromBitmapFile(std::span<const std::uint8_t> bmp) {
  using R = Result<std::vector<std::uint8_t>>;
  if (bmp.size() < 14 + 12 || bmp[0] != 'B' || bmp[1] != 'M') return R::Fail("not a BMP file");
  std::vector<std::uint8_t> dib(bmp.begin() + 14, bmp.end());
  std::uint64_t pixels = 0;
  if (!PixelOffset(Bytes(dib), pixels)) return R::Fail("not a BMP file");
  // The file header may place the pixels elsewhere; a resource needs them
  // right after the palette.
  const Bytes file(bmp);
  std::uint32_t offBits = 0;
  file.U32(10, offBits);
  // Example: a file that declares its pixels at 1100 while its palette ends at 1078 loses bytes
  // 1078 to 1099. An offset before the palette's end, or past the end of the file, fails.
  if (offBits != pixels + 14) {
    if (offBits < pixels + 14 || offBits > bmp.size()) return R::Fail("BMP pixels at an odd place");
    std::vector<std::uint8_t> packed(bmp.begin() + 14, bmp.begin() + 14 + static_cast<std::ptrdiff_t>(pixels));
    packed.insert(packed.end(), bmp.begin() + offBits, bmp.end());
    return R::Ok(std::move(packed));
  }
  return R::Ok(std::move(dib));
}

}  // namespace quarlo::packs
