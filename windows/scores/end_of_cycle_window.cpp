#include "windows/scores/end_of_cycle_window.h"

#include <QMovie>
#include <QPainter>

#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/window_dress.h"
#include "ui/win_color.h"

namespace quarlo {
namespace {

constexpr int kHeaderHeight = 90;
constexpr int kBandLeft = 125;

// An animation in `label`: run once (stopping on `lastFrame`), looped, or
// standing still on `lastFrame` when animations are off.
void PlayAnimation(QLabel* label, const QString& name, const WindowDress& dress, bool loops, int lastFrame,
                   bool animate) {
  QMovie* movie = NewDressMovie(name, dress, label->size(), label);
  if (!movie) return;
  label->setMovie(movie);
  if (!animate) {
    // GIF files can only be read forward: step to the frame rather than jump.
    const int still = std::min(lastFrame, std::max(movie->frameCount() - 1, 0));
    while (movie->currentFrameNumber() < still && movie->jumpToNextFrame()) {
    }
    return;
  }
  if (!loops) {
    QObject::connect(movie, &QMovie::frameChanged, movie, [movie, lastFrame](int frame) {
      if (frame >= lastFrame) movie->setPaused(true);
    });
  }
  movie->start();
}

// The Purple design's light counterparts of the plain colours: the good
// news in yellow, the result in light green, the regrets in red.
QColor LineColour(std::uint32_t colour, bool purple) {
  if (!purple) return WinColor(colour);
  if (colour == 0x008000) return kPurpleValue;
  if (colour == 0x800000) return kPurpleAlarm;
  return kPurpleText;
}

// The medal with the place number over it.
QPixmap MedalPicture(const QString& placePicture) {
  const QImage medal = BuiltInPicture(QStringLiteral("GMedal"));
  const QImage number = BuiltInPicture(placePicture);
  if (medal.isNull()) return {};
  QImage out = medal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (!number.isNull()) {
    QPainter p(&out);
    p.drawImage((out.width() - number.width()) / 2, (out.height() - number.height()) / 2, number);
  }
  return QPixmap::fromImage(out);
}

}  // namespace

EndOfCycleWindow::EndOfCycleWindow(int place, int cycleScore, CycleMode mode, const Settings& settings, QWidget* parent,
                                   const WindowDress& dress)
    : QDialog(parent), content_(EndOfCycle(place, cycleScore, mode, settings.languageIndex)), look_(dress.look) {
  const LanguageIndex lang = settings.languageIndex;
  const bool purple = dress.look == AuxLook::Purple;
  setWindowTitle(W(WordId::CompletionOfGame, lang));
  SetFixedClient(this, kEndOfCycleWidth, kEndOfCycleHeight);
  if (purple) PaintPurpleWindow(this, dress.background);

  // The Purple design has its title picture over the background and the
  // texts higher up; the grey designs have a header band.
  auto* header = new DressHeader(dress, QStringLiteral("GCap550"), W(WordId::CompletionOfGame, lang).toUpper(),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(36, settings.scaleSerif), true), this);
  header->setGeometry(purple ? QRect(kBandLeft, 0, kCycleBandWidth, 48) : QRect(0, 0, kEndOfCycleWidth, kHeaderHeight));
  NoticeMissingGraphicsOnShow(this, settings, dress);
  const int shift = purple ? kCycleLineTops[0] - 50 : 0;

  animation_ = new QLabel(this);
  animation_->setGeometry(15, 110, 100, 200);
  PlayAnimation(animation_, Utf8(content_.animation), WindowDress{}, content_.loops, content_.lastFrame,
                settings.gifAnimationOn);

  for (std::size_t i = 0; i < content_.lines.size(); ++i) {
    const CycleLine& line = content_.lines[i];
    auto* label = new QLabel(Utf8(line.text), this);
    label->setFont(DesignFont(settings.fontSerif, line.pixelHeight, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, LineColour(line.colour, purple));
    label->setPalette(pal);
    label->setGeometry(kBandLeft, kCycleLineTops[i] - shift, kCycleBandWidth, 70);
    // A line that would wrap past its room is set smaller, not cut.
    QFont font = label->font();
    for (int px = line.pixelHeight; label->heightForWidth(kCycleBandWidth) > 70 && px > kLegiblePixels;) {
      font.setPixelSize(--px);
      label->setFont(font);
    }
    lines_[i] = label;
  }

  if (!content_.placePicture.empty()) {
    auto* medal = new QLabel(this);
    medal->setGeometry(purple ? QRect(25, 20, 80, 80) : QRect(kBandLeft + kCycleBandWidth / 2 - 40, 395, 80, 80));
    medal->setAlignment(Qt::AlignCenter);
    medal->setPixmap(MedalPicture(Utf8(content_.placePicture)));
  }
  if (content_.accountPicture) {
    auto* account = new QLabel(this);
    account->setGeometry(kBandLeft + kCycleBandWidth - 32, purple ? 50 : kHeaderHeight + 5, 32, 32);
    account->setPixmap(FittedPicture(QStringLiteral("Account48"), QSize(32, 32)));
  }

  // The emblem of the mode; the Purple design's is the graphics library's
  // animation of the mode, as in the general score window.
  emblem_ = new QLabel(this);
  emblem_->setGeometry(kEndOfCycleWidth - 70, kEndOfCycleHeight - 85, 60, 75);
  emblem_->setAlignment(Qt::AlignCenter);
  const QString purpleEmblem = QString::fromLatin1(mode == CycleMode::kRated ? "GifB" : mode == CycleMode::kLan ? "GifG" : "GifF");
  const QString emblem = purple && dress.animations.contains(purpleEmblem) ? purpleEmblem : Utf8(content_.emblem);
  emblem_->setObjectName(emblem);
  PlayAnimation(emblem_, emblem, dress, true, 0, settings.gifAnimationOn);

  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress,
                          QRect((kEndOfCycleWidth - 90) / 2, kEndOfCycleHeight - 40, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
}

}  // namespace quarlo
