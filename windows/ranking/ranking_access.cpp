/*
 * Shared setup for the ranking windows: choosing their dress, and laying out the common frame of
 * title, fixed size, optional Purple background and header band.
 */
#include "windows/ranking/ranking_access.h"

#include "resources/packs/library_search.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/pack_choice.h"

namespace quarlo {

WindowDress RankingDress(const std::filesystem::path& programDir, const Settings& settings, const DressNames& names) {
  WindowDress dress = DressWindow(programDir, settings, names);
  // When the dress reports the graphics pack missing but the pack file is found for this program
  // directory, the flag is cleared, so no missing-library notice appears.
  if (dress.graphicsMissing && packs::LibraryPresent(programDir, kGraphicsFile)) dress.graphicsMissing = false;
  return dress;
}

bool FrameRankingWindow(QDialog* window, const QString& title, const QString& strip, int titlePixels,
                        const Settings& settings, const WindowDress& dress, QSize client, int headerHeight) {
  window->setWindowTitle(title);
  SetFixedClient(window, client.width(), client.height());
  const bool purple = dress.look == AuxLook::Purple;
  if (purple) PaintPurpleWindow(window, dress.background);
  auto* header = new DressHeader(dress, strip, title.toUpper(),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(titlePixels, settings.scaleSerif), true),
                                 window);
  header->setGeometry(0, 0, client.width(), headerHeight);
  NoticeMissingGraphicsOnShow(window, settings, dress);
  return purple;
}

}  // namespace quarlo
