/*
 * Reads the pictures and animations that dress an auxiliary window from the graphics library,
 * hands them over as a WindowDress, and paints the header band and background from that dress.
 * DressWindow takes the design that ResolveAuxDesign picks and then looks for what that design
 * needs. Purple needs its background, Concise needs its header picture, and Ribbon draws the
 * program's own strip with an optional title from the library. When a needed picture is missing,
 * the dress keeps the default Aristocratic look. DressHeader, PaintPurpleWindow, MakeDressedButton
 * and NewDressMovie only read the finished dress. NoticeMissingGraphicsOnShow puts off the
 * missing-file notice until the window is first shown.
 */
#include "ui/window_dress.h"

#include <QBuffer>
#include <algorithm>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include "resources/languages.h"
#include "resources/packs/library_search.h"
#include "resources/packs/pack_images.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/notice_window.h"
#include "ui/pack_choice.h"

namespace quarlo {
namespace {

// A null or empty base gives a null picture, as for the empty Purple titles of kGeneralScoreDress
// and kWelcomeDress. Otherwise the language-coded name is tried first, and the bare base only when
// that one is missing.
QImage LanguagePng(const packs::ResourceFile& library, const char* base, LanguageIndex language) {
  if (!base || !*base) return {};
  QImage picture = packs::PngResource(library, QString::fromStdString(LanguagePictureName(base, language)));
  return picture.isNull() ? packs::PngResource(library, QString::fromLatin1(base)) : picture;
}

// The picture scaled to fit `box`, centred in it.
QRect Fitted(const QImage& picture, const QRect& box) {
  // The shape is kept. For example, a 200x100 picture in a 100x100 box becomes 100x50 and is
  // placed 25 pixels down.
  const QSize size = picture.size().scaled(box.size(), Qt::KeepAspectRatio);
  return QRect(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2, size.width(),
               size.height());
}

}  // namespace

WindowDress DressWindow(const std::filesystem::path& programDir, const Settings& settings, const DressNames& names) {
  const AuxDesign design = ResolveAuxDesign(settings, packs::LibraryPresent(programDir, kGraphicsFile));
  WindowDress dress;
  dress.graphicsMissing = design.notice;
  // A grey design other than Concise, without Purple, needs nothing from the library, so the
  // default Aristocratic dress comes back without the library being opened.
  if (!design.purple && design.windowDesign == 2) return dress;

  const LanguageIndex language = ValidLanguage(settings.languageIndex);
  // Opening may fail. Each use checks ok(), and the Purple branch reaches its unchecked uses only
  // after the background was read, which needs an open library.
  auto library = packs::OpenLibrary(programDir, kGraphicsFile);
  if (design.purple) {
    // Without its background the Purple window is simply grey.
    if (library.ok()) dress.background = packs::JpegResource(*library, QString::fromLatin1(names.background));
    if (dress.background.isNull()) return dress;
    dress.look = AuxLook::Purple;
    dress.title = LanguagePng(*library, names.title, language);
    if (names.emblems) {
      // Only emblems with bytes are stored. A missing one is later taken from the program's own
      // pictures by NewDressMovie.
      for (const char* gif : {"GifA", "GifB", "GifC", "GifE", "GifF", "GifG"}) {
        const QByteArray bytes = packs::ResourceBytes(*library, packs::ResourceId::Text("GIF"), QString::fromLatin1(gif));
        if (!bytes.isEmpty()) dress.animations.insert(QString::fromLatin1(gif), bytes);
      }
    }
    return dress;
  }
  if (design.windowDesign == 1) {
    if (library.ok()) dress.title = LanguagePng(*library, names.header, language);
    // Unlike the other designs, a missing concise header sets graphicsMissing here even when the
    // design itself gave no notice. The look stays Aristocratic.
    if (dress.title.isNull()) {
      dress.graphicsMissing = true;
      return dress;
    }
    dress.look = AuxLook::Concise;
    return dress;
  }
  // The ribbon strips are the program's own; only the title over them comes
  // from the library.
  dress.look = AuxLook::Ribbon;
  dress.ribbon = QString::fromLatin1(names.ribbon);
  // A null title is allowed: the ribbon then writes the window's title as text in its band.
  if (library.ok()) dress.title = LanguagePng(*library, names.ribbonTitle, language);
  return dress;
}

WindowDress DressSuitDialog(const std::filesystem::path& programDir, const Settings& settings) {
  WindowDress dress;
  auto library = packs::OpenLibrary(programDir, kGraphicsFile);
  if (!library.ok()) return dress;
  dress.background = packs::JpegResource(*library, QStringLiteral("GFormMastDeb"));
  if (dress.background.isNull()) return dress;
  dress.look = AuxLook::Purple;
  dress.title = LanguagePng(*library, "GFormMast", ValidLanguage(settings.languageIndex));
  return dress;
}

QMovie* NewDressMovie(const QString& name, const WindowDress& dress, const QSize& box, QObject* parent) {
  QMovie* movie = nullptr;
  // The buffer's parent is the movie, so deleting an invalid movie also frees the buffer and its
  // bytes.
  if (const auto it = dress.animations.constFind(name); it != dress.animations.constEnd()) {
    movie = new QMovie(parent);
    auto* buffer = new QBuffer(movie);
    buffer->setData(*it);
    buffer->open(QIODevice::ReadOnly);
    movie->setDevice(buffer);
    if (!movie->isValid()) {
      delete movie;
      movie = nullptr;
    }
  }
  if (!movie) {
    const QString path = BuiltInPicturePath(name);
    if (path.isEmpty()) return nullptr;
    movie = new QMovie(path, QByteArray(), parent);
  }
  // Jumping to the first frame gives currentImage a real size to scale from. For example, a 64x32
  // frame in a 100x100 box plays at 100x50.
  movie->jumpToFrame(0);
  movie->setScaledSize(movie->currentImage().size().scaled(box, Qt::KeepAspectRatio));
  return movie;
}

void PaintPurpleWindow(QDialog* dialog, const QImage& background) {
  QPalette palette = dialog->palette();
  // The picture is stretched to the dialog's current size without keeping its shape, so the dialog
  // must already have its final size.
  const QImage scaled =
      background.scaled(dialog->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(scaled)));
  palette.setColor(QPalette::WindowText, kPurpleText);
  dialog->setPalette(palette);
  dialog->setAutoFillBackground(true);
}

ThemedButton* MakeDressedButton(QWidget* parent, const QString& text, const Settings& settings,
                                const WindowDress& dress, const QRect& geometry, int pixelHeight) {
  ThemedButton* button = MakeDialogButton(parent, text, settings, geometry, pixelHeight);
  if (dress.look == AuxLook::Purple) {
    button->SetScheme(ColorScheme::DCards);
    // Packs kPurpleText into the 0x00BBGGRR form that ThemedButton takes: red 0xFF, green 0xE0 and
    // blue 0x7A give 0x7AE0FF.
    button->SetTextColor(static_cast<std::uint32_t>(kPurpleText.blue()) << 16 |
                         static_cast<std::uint32_t>(kPurpleText.green()) << 8 |
                         static_cast<std::uint32_t>(kPurpleText.red()));
  }
  return button;
}

DressHeader::DressHeader(const WindowDress& dress, const QString& aristocraticStrip, const QString& title,
                         const QFont& font, QWidget* parent)
    : QWidget(parent), look_(dress.look), picture_(dress.title), title_(title) {
  setFont(font);
  // The header only paints, so clicks pass through to whatever lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  if (look_ == AuxLook::Aristocratic) strip_ = BuiltInPicture(aristocraticStrip);
  if (look_ == AuxLook::Ribbon) strip_ = BuiltInPicture(dress.ribbon);
}

namespace {

// The ribbon's red band runs through the middle half of the strip.
QRect RibbonBand(const QRect& strip) {
  // Insets a sixth of the width and a quarter of the height on each side. A 380x120 strip gives a
  // 254x60 band at (63, 30).
  return strip.adjusted(strip.width() / 6, strip.height() / 4, -strip.width() / 6, -strip.height() / 4);
}

}  // namespace

QRect DressHeader::TitleRoom() const {
  if (look_ == AuxLook::Aristocratic) return rect();
  // Text has room only where no title picture is drawn: the whole grey strip, or the ribbon's band
  // when the library gave no title.
  if (look_ == AuxLook::Ribbon && picture_.isNull()) return RibbonBand(rect());
  return {};
}

QFont DressHeader::TitleFont() const {
  if (look_ != AuxLook::Ribbon) return HeaderTitleFont(font(), title_, rect());
  // The band is narrower and lower than a grey header: keep the title inside it.
  const QRect band = RibbonBand(rect());
  QFont f = font();
  // The size is capped at four fifths of the band's height, so a 60-pixel band allows at most 48
  // pixels, and then narrowed to fit the band's width.
  f.setPixelSize(std::min(PixelSizeOf(f), band.height() * 4 / 5));
  return FittedFont(f, title_, band.width());
}

void DressHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  switch (look_) {
    case AuxLook::Purple:
      if (!picture_.isNull()) p.drawImage(Fitted(picture_, rect().adjusted(8, 4, -8, -4)), picture_);
      return;
    case AuxLook::Concise:
      // The bottom two rows are left free under the concise picture.
      p.drawImage(Fitted(picture_, rect().adjusted(0, 0, 0, -2)), picture_);
      return;
    case AuxLook::Ribbon: {
      if (!strip_.isNull()) p.drawImage(rect(), strip_);
      const QRect band = RibbonBand(rect());
      if (!picture_.isNull()) {
        p.drawImage(Fitted(picture_, band), picture_);
      } else {
        p.setFont(TitleFont());
        p.setPen(Qt::white);
        p.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, title_);
      }
      return;
    }
    // Aristocratic falls out of the switch into the grey title strip below.
    case AuxLook::Aristocratic: break;
  }
  p.setFont(font());
  PaintTitleStrip(p, rect(), strip_, title_);
}

namespace {

class NoticeOnShow : public QObject {
 public:
  NoticeOnShow(QDialog* window, const Settings& settings) : QObject(window), settings_(settings) {}

 protected:
  // Acts only on the first Show, so hiding and showing the window again does not repeat the
  // notice.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      // The QPointer becomes null if the window is destroyed before the deferred call runs, and
      // the call then does nothing.
      QPointer<QWidget> window = static_cast<QWidget*>(watched);
      // After the window is on screen, so the notice stands over it.
      QTimer::singleShot(0, this, [this, window] {
        if (window) ShowMissingFileNotice(window, settings_, QString::fromLatin1(kGraphicsFile.data(), kGraphicsFile.size()));
      });
    }
    // The Show event is never consumed, so the window still handles it.
    return false;
  }

 private:
  // A copy, so the deferred notice does not depend on the caller's Settings still existing.
  Settings settings_;
  bool shown_ = false;
};

}  // namespace

void NoticeMissingGraphicsOnShow(QDialog* window, const Settings& settings, const WindowDress& dress) {
  if (!dress.graphicsMissing) return;
  // The filter's parent is the window, so it is deleted along with the window.
  window->installEventFilter(new NoticeOnShow(window, settings));
}

}  // namespace quarlo
