/*
 * Shows the ten slots of the club file that the multiplayer setting selects, inside the shared
 * ranking frame. The file is read once, in the constructor; each slot becomes a fixed-pitch label
 * holding its place and, when the read succeeded and the slot has an entry, the name and score, so
 * a failed read or an empty slot shows just the place.
 */
#include "windows/ranking/local_top_ten.h"

#include "windows/ranking/ranking_access.h"
#include "records/club_file.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 420;
constexpr int kHeaderHeight = 64;

}  // namespace

LocalTopTen::LocalTopTen(const std::filesystem::path& programDir, const Settings& settings, QWidget* parent,
                         const WindowDress& dress)
    : QDialog(parent) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  // The frame reports whether the Purple look is in force; the row colours below depend on it.
  const bool purple = FrameRankingWindow(this, W(WordId::TopTen, lang), QStringLiteral("GCap300"), 36, settings, dress,
                                         QSize(kWidth, kHeight), kHeaderHeight);

  auto* title = new QLabel(W(settings.multiplayerMode ? WordId::TopTenNetGames : WordId::TopTenLocalGames, lang), this);
  title->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), true));
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(10, kHeaderHeight + 6, kWidth - 20, 26);

  const auto club = ReadClub(ClubFilePath(programDir, settings.multiplayerMode));
  QFont fixed = DesignFont(settings.fontConew, ScaledFontHeight(16, settings.scaleConew), true);
  fixed.setStyleHint(QFont::Monospace);
  fixed.setFixedPitch(true);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The place is right-aligned in two characters, e.g. row 0 gives " 1." and row 9 gives "10.".
    QString line = QStringLiteral("%1.").arg(i + 1, 2);
    if (club.ok()) {
      if (const auto& entry = club.value().topTen[i]) {
        // The name is padded or cut to exactly 20 characters and the score right-aligned in 6, so
        // the columns line up under the fixed-pitch font.
        line += QStringLiteral("  ") + Cp1251Text(entry->name).leftJustified(20, QLatin1Char(' '), true) +
                QString::number(entry->score).rightJustified(6);
      }
    }
    auto* row = new QLabel(line, this);
    row->setFont(fixed);
    row->setGeometry(30, kHeaderHeight + 40 + static_cast<int>(i) * 26, kWidth - 60, 24);
    // The podium in red, the rest in navy (lighter over the Purple picture).
    const QColor colour = i < 3 ? (purple ? kPurpleAlarm : QColor(0xFF, 0, 0)) : (purple ? kPurpleText : QColor(0, 0, 0x80));
    row->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    rows_[i] = row;
  }
  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect((kWidth - 90) / 2, kHeight - 44, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
}

}  // namespace quarlo
