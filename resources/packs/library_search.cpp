/*
 * Resolves a library file name to a path by trying the program folder and then its parent folder,
 * and opens the first regular file found as a resource library. The search stops at the first hit,
 * so an unreadable copy beside the program hides a good copy in the parent folder.
 */
#include "resources/packs/library_search.h"

#include <string>

namespace quarlo::packs {

std::optional<std::filesystem::path> FindLibrary(const std::filesystem::path& programDir, std::string_view file) {
  // A name with a folder in it would escape both places.
  if (file.empty() || file.find('/') != std::string_view::npos || file == "." || file == "..") return std::nullopt;
  for (const std::filesystem::path& dir : {programDir, programDir / ".."}) {
    // With an error code the check never throws; a place that cannot be examined counts as not
    // holding the file.
    std::error_code ec;
    const std::filesystem::path candidate = dir / std::string(file);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool LibraryPresent(const std::filesystem::path& programDir, std::string_view file) {
  return FindLibrary(programDir, file).has_value();
}

Result<ResourceFile> OpenLibrary(const std::filesystem::path& programDir, std::string_view file) {
  const auto path = FindLibrary(programDir, file);
  if (!path) return Result<ResourceFile>::Fail(std::string(file) + " not found");
  return ResourceFile::Open(*path);
}

}  // namespace quarlo::packs
