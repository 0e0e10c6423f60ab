// Where the game's files are: the program directory and the handbook.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quarlo {

// The program directory: the executable's own directory, unless the
// installed launcher names a per-user folder in QUARLO_PROGRAM_DIR (the
// executable then lives in a read-only system folder shared by all users).
// An empty override counts as none.
std::filesystem::path ProgramDirectory(const char* override, const std::filesystem::path& executableDir);

// A page of the handbook for a language: "Help/<code>/<page>" in the program
// directory, the contents ("index.html") unless another page is named.
// The handbook is written in every language of the game; when a language's
// page is missing all the same (a damaged install) the English one is given
// and translated is false.
struct HandbookPage {
  std::filesystem::path page;
  bool translated = true;
};
HandbookPage FindHandbook(const std::filesystem::path& programDir, int languageIndex,
                          std::string_view page = "index.html");

// The folder code of a language in the handbook ("en", "ru", ...).
std::string HandbookLanguageCode(int languageIndex);

}  // namespace quarlo
