#include "app/deal_movies.h"

#include <QScreen>

#include "resources/words.h"
#include "ui/design_font.h"
#include "ui/screen_text.h"

namespace quarlo {

DealMovies::DealMovies(WindowHost host, QObject* parent)
    : QObject(parent),
      host_(std::move(host)),
      gif_(new GifRecorder([this] { return Capture(); }, this)),
      banner_(new Banner(host_.window)) {
  connect(gif_, &GifRecorder::Written, this, [this](const QString&, const QString&) {
    if (gif_->Writing() == 0) banner_->hide();
  });
}

QImage DealMovies::Capture() {
  QWidget* window = host_.window;
  if (host_.settings->gifCaptureMode == 2) {
    // The window's rectangle on the screen, frame included; where the
    // screen cannot be read (some compositors refuse) the window itself.
    if (QScreen* s = window->screen()) {
      const QRect r = window->frameGeometry();
      const QImage shot = s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
      if (!shot.isNull()) return shot;
    }
  }
  return window->grab().toImage();
}

void DealMovies::Finish() {
  if (!gif_->Recording()) return;
  const Settings& settings = *host_.settings;
  if (gif_->FrameCount() > 0)
    banner_->Show(W(WordId::CreatingGif, settings.languageIndex), {175, 40},
                  DesignFont(settings.fontDecor, ScaledFontHeight(20, settings.scaleSerif), true), 10);
  gif_->Finish(QString::fromStdString(host_.programDir.string()));
}

void DealMovies::StartDeal() {
  // A deal in the middle of a game: the one before goes to its own file
  // while this one records; the banner is for the end of the game.
  if (gif_->Recording()) gif_->Finish(QString::fromStdString(host_.programDir.string()));
  gif_->Start(host_.settings->gifFrameDelay);
}

}  // namespace quarlo
