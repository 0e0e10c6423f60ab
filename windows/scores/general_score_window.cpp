/*
 * Builds the general score dialog for one player. It has a header, seven name/value rows taken
 * from TCount in a fixed order, up to two mode emblems, an account-state lamp, an animated counter
 * picture and an OK button. ScoreEmblems and AccountLampPicture are standalone helpers that map a
 * mode or an account state to picture names. AddPicture decides per name whether to show a movie
 * or a still image. Player name and values are converted from Windows-1251 text.
 */
#include "windows/scores/general_score_window.h"

#include <QMovie>

#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/window_dress.h"

namespace quarlo {
namespace {

constexpr int kWidth = 470;
constexpr int kHeight = 370;
constexpr int kHeaderHeight = 64;
// Row i sits at kRowTop + i * kRowStep, so the seventh row (i = 6) starts at y = 278.
constexpr int kRowTop = 110;
constexpr int kRowStep = 28;
// The order must match the field pointers built in the constructor; both arrays are walked by the
// same index.
constexpr std::array<WordId, 7> kRowTitles = {WordId::GeneralNumberOfGame, WordId::GameInCycle, WordId::InitialScore,
                                              WordId::CurrentScore,        WordId::TotalScore,  WordId::InitialRating,
                                              WordId::CurrentRating};

// A name counts as an animation when the dress lists it or its built-in file ends in ".gif" in any
// letter case.
QLabel* AddPicture(QWidget* parent, const QString& name, const QRect& where, const WindowDress& dress, bool animate) {
  auto* label = new QLabel(parent);
  label->setGeometry(where);
  label->setAlignment(Qt::AlignCenter);
  const bool animation =
      dress.animations.contains(name) || BuiltInPicturePath(name).endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
  // If no movie can be made, the label falls back to a still picture scaled to the rectangle; with
  // animate false, the movie is set but never started.
  if (QMovie* movie = animation ? NewDressMovie(name, dress, where.size(), label) : nullptr) {
    label->setMovie(movie);
    if (animate) movie->start();
  } else {
    label->setPixmap(FittedPicture(name, where.size()));
  }
  return label;
}

}  // namespace

// Rated and local (and any other) modes get two emblems; tournament and LAN get one, with an empty
// second name. The Purple design uses "Gif" names and the other designs use "GClub" names.
std::array<const char*, 2> ScoreEmblems(ScoreMode mode, bool purple) {
  switch (mode) {
    case ScoreMode::kRated:
      return purple ? std::array<const char*, 2>{"GifA", "GifB"} : std::array<const char*, 2>{"GClubA", "GClubB"};
    case ScoreMode::kTournament: return {purple ? "GifE" : "GClubE", ""};
    case ScoreMode::kLan: return {purple ? "GifG" : "GClubG", ""};
    default:
      return purple ? std::array<const char*, 2>{"GifC", "GifF"} : std::array<const char*, 2>{"GClubC", "GClubF"};
  }
}

// Any state other than 2 or 3, including out-of-range values, gets the "R" lamp.
const char* AccountLampPicture(int accountState) {
  return accountState == 3 ? "LampG24" : accountState == 2 ? "LampY24" : "LampR24";
}

GeneralScoreWindow::GeneralScoreWindow(const GeneralScoreInput& input, const Settings& settings, QWidget* parent,
                                       const WindowDress& dress)
    : QDialog(parent), look_(dress.look) {
  const LanguageIndex lang = settings.languageIndex;
  setWindowTitle(W(WordId::Player, lang) + QStringLiteral(":  ") + Cp1251Text(input.playerName));
  SetFixedClient(this, kWidth, kHeight);

  const bool purple = dress.look == AuxLook::Purple;
  if (purple) PaintPurpleWindow(this, dress.background);
  auto* header = new DressHeader(dress, QStringLiteral("GCap300"), W(WordId::HeaderInfo, lang),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(40, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, kWidth, kHeaderHeight);
  NoticeMissingGraphicsOnShow(this, settings, dress);

  const QFont titleFont = DesignFont(settings.fontSerif, ScaledFontHeight(20, settings.scaleSerif), true);
  const QFont rowFont = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), false);
  const QFont valueFont = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), true);

  auto* title = new QLabel(W(WordId::InfoAboutGame, lang), this);
  title->setFont(titleFont);
  title->setGeometry(16, kHeaderHeight + 8, 360, 30);

  const TCount& v = input.values;
  // These pointers into input.values are used only during construction, and their order must match
  // kRowTitles.
  const std::array<const std::string*, 7> texts = {&v.count_KonAll, &v.count_KonCur, &v.count_ScoBeg, &v.count_ScoCur,
                                                   &v.count_ScoAll, &v.count_ReiBeg, &v.count_ReiCur};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int y = kRowTop + static_cast<int>(i) * kRowStep;
    auto* name = new QLabel(W(kRowTitles[i], lang), this);
    name->setFont(rowFont);
    name->setGeometry(16, y, 290, 24);
    auto* value = new QLabel(Cp1251Text(*texts[i]), this);
    value->setFont(valueFont);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setStyleSheet(purple ? QStringLiteral("color: %1;").arg(kPurpleValue.name()) : QStringLiteral("color: navy;"));
    value->setGeometry(306, y, 70, 24);
    values_[i] = value;
  }

  // The Purple emblems are the library's animations; a library that lacks
  // one shows the program's emblem of the mode instead.
  const auto emblems = ScoreEmblems(input.mode, purple);
  // These are the fallback names used when the Purple library lacks an emblem; in other designs
  // they equal `emblems`, so the check just picks the same name.
  const auto plainEmblems = ScoreEmblems(input.mode, false);
  for (int i = 0; i < 2; ++i) {
    // An empty second name is skipped, which leaves emblems_[1] as nullptr for one-emblem modes.
    if (*emblems[i] == '\0') continue;
    const QString name = QString::fromLatin1(dress.animations.contains(QString::fromLatin1(emblems[i])) ? emblems[i]
                                                                                                      : plainEmblems[i]);
    // The emblems stack 80 px apart, at y = 110 and y = 190; only the second may animate, and only
    // when GIF animation is on.
    emblems_[i] = AddPicture(this, name, QRect(388, kRowTop + 80 * i, 60, 75), dress, i == 1 && settings.gifAnimationOn);
    // The object name is always the requested emblem, even when the fallback picture is drawn.
    emblems_[i]->setObjectName(QString::fromLatin1(emblems[i]));
  }
  AddPicture(this, QString::fromLatin1(AccountLampPicture(input.accountState)), QRect(406, kHeaderHeight + 10, 24, 24),
             dress, false);
  // The counter picture sits under the emblems at y = 270.
  AddPicture(this, QStringLiteral("GGenCount"), QRect(388, kRowTop + 160, 60, 60), dress, settings.gifAnimationOn);

  // The button is centred: (470 - 90) / 2 = 190, and its top is 370 - 42 = 328.
  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect((kWidth - 90) / 2, kHeight - 42, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
}

}  // namespace quarlo
