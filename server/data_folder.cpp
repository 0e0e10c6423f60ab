/*
 * Makes sure the data folder holds what the server serves: the root, its musik and downloads
 * subfolders, a default news page and an empty playlist. Existing folders and files are left as
 * they are. The first failure is returned as a Status naming what could not be made.
 */
#include "server/data_folder.h"

#include <filesystem>
#include <fstream>

namespace quarlo::server {

namespace {

// An existing file counts as written and is never overwritten. Otherwise success is the stream's
// state after writing, so an empty text only needs the file to open.
bool WriteIfMissing(const std::filesystem::path& path, const std::string& text) {
  if (std::filesystem::exists(path)) return true;
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

Status PrepareDataFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root(dir);
  // A new data folder is the server user's alone; one that exists keeps the
  // modes its administrator gave it.
  if (!fs::exists(root, ec)) {
    fs::create_directories(root, ec);
    if (!ec) fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) return Status::Fail("cannot create " + root.string() + ": " + ec.message());
  }
  for (const fs::path& sub : {root / "musik", root / "downloads"}) {
    fs::create_directories(sub, ec);
    if (ec) return Status::Fail("cannot create " + sub.string() + ": " + ec.message());
  }
  if (!WriteIfMissing(root / "news.html",
                      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>News</title></head>\n"
                      "<body><!-- QovNews00000 --><p>No news yet.</p></body></html>\n") ||
      !WriteIfMissing(root / "musik" / "_playlist.html", "")) {
    return Status::Fail("cannot write the default pages in " + dir);
  }
  return Status::Ok();
}

}  // namespace quarlo::server
