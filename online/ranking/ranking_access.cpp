/*
 * Dresses the ranking window as DressWindow does, but clears graphicsMissing when
 * packs::LibraryPresent reports kGraphicsFile under programDir.
 */
#include "online/ranking/ranking_access.h"

#include "resources/packs/library_search.h"
#include "table/pack_choice.h"

namespace quarlo {

WindowDress RankingDress(const std::filesystem::path& programDir, const Settings& settings, const DressNames& names) {
  WindowDress dress = DressWindow(programDir, settings, names);
  if (dress.graphicsMissing && packs::LibraryPresent(programDir, kGraphicsFile)) dress.graphicsMissing = false;
  return dress;
}

}  // namespace quarlo
