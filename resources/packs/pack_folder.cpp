/*
 * Turns a folder tree into a list of new resources and writes a parsed library back out as such a
 * tree, so the two directions round-trip through the same file-name rules. Reading takes each
 * top-level subfolder as a type and each top-level file as typed by its extension, derives names
 * from file stems through the escape scheme, and turns BMP files into bitmap-resource DIBs.
 * Writing derives the folder from the type label, the stem from the escaped name and the extension
 * by sniffing the data, and puts the BMP file header back.
 */
#include "resources/packs/pack_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

namespace quarlo::packs {

namespace {

namespace fs = std::filesystem;

// At most five digits, so stoul cannot overflow; callers still check the value: "70000" passes
// here, fails the 0xFFFF test and then becomes the text name "70000".
bool AllDigits(const std::string& s) {
  return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Byte by byte; only single-byte letters change, so UTF-8 sequences pass through untouched.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// File names carry only letters, digits, '_' and '-'; anything else (a
// slash of a hostile name included) is escaped, so extracting can never
// write outside its folder.
std::string Escape(const std::string& name) {
  // Each escaped byte becomes '%' and two upper-case hex digits. Examples: "Köln" becomes
  // "K%C3%B6ln", since every byte of 0x80 or above is escaped; "123" becomes "%3123", which
  // NameFromFile then reads back as the text "123" rather than the number 123.
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // A text name of digits only would read back as a number.
    const bool keep = (std::isalnum(c) && c < 0x80 && !(i == 0 && AllDigits(name))) || c == '_' || c == '-';
    if (keep) {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

// The inverse of Escape. Other characters are copied as they are, "%41b" gives "Ab", and a '%'
// without two hex digits after it fails. The decoded bytes may contain any value, so the result is
// used only as a resource name and never as a path.
bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
      return false;
    out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
    i += 2;
  }
  return true;
}

// Uses the name without its last extension: "a.b.png" gives "a.b". Digits of value 65535 or less
// are a number; anything else must unescape to a non-empty text.
bool NameFromFile(const fs::path& file, ResourceId& id) {
  const std::string stem = file.stem().string();
  if (AllDigits(stem) && std::stoul(stem) <= 0xFFFF) {
    id = ResourceId::Number(static_cast<std::uint16_t>(std::stoul(stem)));
    return true;
  }
  std::string text;
  if (!Unescape(stem, text) || text.empty()) return false;
  id = ResourceId::Text(text);
  return true;
}

// "rcdata" and "Bitmap" match as well. The name goes through ResourceId::Text, so a folder named
// "#5" gives type number 5. A folder name whose escapes are broken stays a text type, spelled as
// it is.
ResourceId TypeFromFolder(const std::string& folder) {
  const std::string upper = [&] {
    std::string u = folder;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
  }();
  if (upper == "RCDATA") return ResourceId::Number(kTypeRawData);
  if (upper == "BITMAP") return ResourceId::Number(kTypeBitmap);
  if (AllDigits(folder) && std::stoul(folder) <= 0xFFFF) return ResourceId::Number(static_cast<std::uint16_t>(std::stoul(folder)));
  std::string text;
  if (!Unescape(folder, text)) text = folder;
  return ResourceId::Text(text);
}

// Lower-cased first, so ".PNG" counts the same as ".png". Any other extension returns false, and
// the caller reports it.
bool TypeFromExtension(const std::string& extension, ResourceId& type) {
  const std::string e = Lower(extension);
  if (e == ".png" || e == ".wav" || e == ".mid" || e == ".bin") {
    type = ResourceId::Number(kTypeRawData);
  } else if (e == ".bmp") {
    type = ResourceId::Number(kTypeBitmap);
  } else if (e == ".jpg" || e == ".jpeg") {
    type = ResourceId::Text("JPEG");
  } else if (e == ".gif") {
    type = ResourceId::Text("GIF");
  } else if (e == ".ani") {
    type = ResourceId::Text("ANICURSOR");
  } else {
    return false;
  }
  return true;
}

Result<std::vector<std::uint8_t>> ReadWhole(const fs::path& p) {
  using R = Result<std::vector<std::uint8_t>>;
  std::error_code ec;
  const auto size = fs::file_size(p, ec);
  // Uses the same size cap as ResourceFile::Open, so no file goes into a pack that could not be
  // read back from one.
  if (ec || size > ResourceFile::kMaxFileSize) return R::Fail("cannot read " + p.string());
  std::ifstream in(p, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return R::Fail("cannot read " + p.string());
  return R::Ok(std::move(bytes));
}

Status AddFile(const fs::path& file, const ResourceId& type, std::vector<NewResource>& out) {
  ResourceId name;
  if (!NameFromFile(file, name)) return Status::Fail("no resource name in the file name " + file.string());
  auto bytes = ReadWhole(file);
  if (!bytes) return Status::Fail(bytes.error());
  std::vector<std::uint8_t> data = std::move(*bytes);
  // Only a ".bmp" file in a bitmap folder loses its file header; a ".dib" file written for an
  // unreadable bitmap goes back in unchanged.
  if (type.IsNumber() && type.number == kTypeBitmap && Lower(file.extension().string()) == ".bmp") {
    auto dib = DibFromBitmapFile(data);
    if (!dib) return Status::Fail(file.string() + ": " + dib.error());
    data = std::move(*dib);
  }
  out.push_back({type, name, std::move(data)});
  return Status::Ok();
}

// Sorting makes the build order, and therefore which of two clashing files is reported,
// independent of the order the file system lists them in. On a listing error, ec stays set and the
// loop ends early.
std::vector<fs::path> SortedEntries(const fs::path& dir, std::error_code& ec) {
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with('.')) continue;  // editor and system files
    entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::string Extension(const ResourceId& type, std::span<const std::uint8_t> d) {
  auto starts = [&](std::string_view magic, std::size_t at = 0) {
    return d.size() >= at + magic.size() && std::equal(magic.begin(), magic.end(), d.begin() + static_cast<std::ptrdiff_t>(at),
                                                        [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
  };
  // A bitmap resource is always ".bmp"; other types are named by their leading bytes, such as RIFF
  // files told apart by the form tag at offset 8, and fall back to ".bin".
  if (type.IsNumber() && type.number == kTypeBitmap) return ".bmp";
  if (starts("\x89PNG")) return ".png";
  if (starts("\xFF\xD8\xFF")) return ".jpg";
  if (starts("GIF8")) return ".gif";
  if (starts("MThd")) return ".mid";
  if (starts("RIFF") && starts("WAVE", 8)) return ".wav";
  if (starts("RIFF") && starts("ACON", 8)) return ".ani";
  return ".bin";
}

}  // namespace

// Only the two numbered types with folder names of their own get a word; every other type is shown
// by its number or its text.
std::string TypeLabel(const ResourceId& type) {
  if (type.IsNumber() && type.number == kTypeRawData) return "RCDATA";
  if (type.IsNumber() && type.number == kTypeBitmap) return "BITMAP";
  return type.ToString();
}

// Subfolders give a type to every file they hold, top-level files take their type from their
// extension, and other top-level entries are passed over. The first failure ends the read, with no
// resources returned.
Result<std::vector<NewResource>> ResourcesFromFolder(const fs::path& dir) {
  using R = Result<std::vector<NewResource>>;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return R::Fail(dir.string() + " is not a folder");
  std::vector<NewResource> out;
  for (const fs::path& entry : SortedEntries(dir, ec)) {
    if (fs::is_directory(entry, ec)) {
      const ResourceId type = TypeFromFolder(entry.filename().string());
      for (const fs::path& file : SortedEntries(entry, ec)) {
        if (!fs::is_regular_file(file, ec)) return R::Fail(file.string() + " is not a file (type folders hold files only)");
        if (Status s = AddFile(file, type, out); !s) return R::Fail(s.error);
      }
    } else if (fs::is_regular_file(entry, ec)) {
      ResourceId type;
      if (!TypeFromExtension(entry.extension().string(), type))
        return R::Fail(entry.string() + ": unknown extension; put the file in a folder named by its type");
      if (Status s = AddFile(entry, type, out); !s) return R::Fail(s.error);
    }
  }
  // Reports a failure to list the folder, as left in ec by the last SortedEntries call.
  if (ec) return R::Fail("cannot list " + dir.string() + ": " + ec.message());
  return R::Ok(std::move(out));
}

// Walks the entries in the order of the resource directory, so the first language of each name
// wins.
Status WriteResourcesToFolder(const ResourceFile& file, const fs::path& dir, int* skipped) {
  std::set<std::string> written;
  int skips = 0;
  for (const ResourceEntry& e : file.Entries()) {
    const fs::path folder = dir / Escape(TypeLabel(e.type));
    // Numbers stay plain digits, so NameFromFile reads them back as numbers; text names are
    // escaped, so a digits-only text cannot be mistaken for one.
    const std::string stem = e.name.IsNumber() ? e.name.ToString() : Escape(e.name.ToString());
    auto data = file.Data(e);
    std::vector<std::uint8_t> bytes(data.begin(), data.end());
    std::string extension = Extension(e.type, data);
    if (extension == ".bmp") {
      auto bmp = BitmapFileFromDib(data);
      if (bmp) {
        bytes = std::move(*bmp);
      } else {
        extension = ".dib";  // kept as it is; builds back unchanged
      }
    }
    // One file per name: names differ only in case or language at most.
    if (!written.insert(Lower(folder.filename().string() + "/" + stem)).second) {
      ++skips;
      continue;
    }
    std::error_code ec;
    // An error here is not checked on its own; it shows up as the failure to write the file below.
    fs::create_directories(folder, ec);
    const fs::path target = folder / (stem + extension);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The first write failure ends the export; files already written stay, and skipped is left
    // unset.
    if (!out) return Status::Fail("cannot write " + target.string());
  }
  if (skipped) *skipped = skips;
  return Status::Ok();
}

}  // namespace quarlo::packs
