/*
 * Resolves the program directory and handbook pages. A language index picks a folder code from the
 * list below, and a page missing from that folder falls back to the English folder.
 */
#include "records/handbook.h"

#include <array>
#include <system_error>

namespace quarlo {

namespace {

// In the order of the language list of the options.
constexpr std::array<const char*, 10> kLanguageCodes = {"en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};

std::filesystem::path PagePath(const std::filesystem::path& programDir, const std::string& code,
                               std::string_view page) {
  return programDir / "Help" / code / page;
}

}  // namespace

std::filesystem::path ProgramDirectory(const char* override, const std::filesystem::path& executableDir) {
  if (override != nullptr && *override != '\0') return std::filesystem::path(override);
  return executableDir;
}

std::string HandbookLanguageCode(int languageIndex) {
  // Any index outside 0..9 gives English.
  if (languageIndex < 0 || languageIndex >= static_cast<int>(kLanguageCodes.size())) return kLanguageCodes[0];
  return kLanguageCodes[static_cast<std::size_t>(languageIndex)];
}

HandbookPage FindHandbook(const std::filesystem::path& programDir, int languageIndex, std::string_view page) {
  const std::filesystem::path own = PagePath(programDir, HandbookLanguageCode(languageIndex), page);
  std::error_code ec;
  // An error while checking counts as missing. The English path is returned without a check of its
  // own, and a missing English page also comes back with translated false.
  if (std::filesystem::exists(own, ec)) return {own, true};
  return {PagePath(programDir, kLanguageCodes[0], page), false};
}

}  // namespace quarlo
