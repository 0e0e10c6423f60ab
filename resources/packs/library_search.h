// Where the optional resource libraries are looked for: beside the program
// first, then one folder up, so that several of our games sharing a parent
// folder can share one copy of a pack.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "records/result.h"
#include "resources/packs/pe_resources.h"

namespace quarlo::packs {

// The path of the library that the search order finds, or nothing.
std::optional<std::filesystem::path> FindLibrary(const std::filesystem::path& programDir, std::string_view file);

// Whether the library exists in either place (its contents unchecked).
bool LibraryPresent(const std::filesystem::path& programDir, std::string_view file);

// The library read by the search order. A file that exists but cannot be
// read as a resource library counts as missing, with the reason.
Result<ResourceFile> OpenLibrary(const std::filesystem::path& programDir, std::string_view file);

}  // namespace quarlo::packs
