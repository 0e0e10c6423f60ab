// A resource library as a folder of files, for the quarlo-pack tool and the
// build of our own packs.
//
// One file per resource. In a type folder ("RCDATA", "BITMAP", a number, or
// any other name such as "JPEG") the file's name without its extension is
// the resource name and its bytes are the resource; a ".bmp" in "BITMAP"
// loses its file header, as bitmap resources have none. Files at the top
// level take their type from the extension (".png", ".wav", ".mid", ".bin"
// raw data; ".bmp" bitmap; ".jpg" "JPEG"; ".gif" "GIF"; ".ani" "ANICURSOR").
// A name made of digits is a number; "%XX" escapes a byte of the UTF-8 name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/result.h"
#include "resources/packs/pe_resources.h"

namespace quarlo::packs {

Result<std::vector<NewResource>> ResourcesFromFolder(const std::filesystem::path& dir);

// Writes every resource below dir in the layout above, so that the folder
// builds the same library again. Only the first language of a name is
// written; `skipped` counts the others.
Status WriteResourcesToFolder(const ResourceFile& file, const std::filesystem::path& dir, int* skipped = nullptr);

// "RCDATA", "BITMAP", "JPEG", "14": a type as list and extract show it.
std::string TypeLabel(const ResourceId& type);

}  // namespace quarlo::packs
