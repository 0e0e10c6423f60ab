/*
 * Shared dialog helpers: word lookup and CP1251 conversion for text, pictures scaled to fit,
 * buttons in the red scheme with a font scaled from the settings, a title strip that ignores the
 * mouse, and fixed window sizes.
 */
#include "table/dialogs/dialog_look.h"

#include <QPainter>

#include "records/cp1251.h"
#include "resources/pictures/pictures.h"
#include "table/design_font.h"

namespace quarlo {

QString WordText(WordId id, LanguageIndex language) { return Utf8(Word(id, language)); }


// The text is first encoded as UTF-8 bytes and then converted from UTF-8 to CP1251.
std::string ToCp1251(const QString& text) { return Utf8ToCp1251(text.toUtf8().toStdString()); }

QPixmap FittedPicture(const QString& name, const QSize& size) {
  const QImage image = BuiltInPicture(name);
  if (image.isNull()) return {};
  // The aspect ratio is kept, so a 200 x 100 picture fitted into 100 x 100 comes back as 100 x 50.
  return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

ThemedButton* MakeDialogButton(QWidget* parent, const QString& text, const Settings& settings, const QRect& geometry,
                               int pixelHeight) {
  auto* button = new ThemedButton(text, parent);
  button->setGeometry(geometry);
  button->SetScheme(ColorScheme::DRed);
  button->SetTextColor(0xFFFFFF);
  button->SetNewLook(settings.newButtonsOn);
  // The requested pixel height is scaled by the decor scale before the font is made.
  button->setFont(DesignFont(settings.fontDecor, ScaledFontHeight(pixelHeight, settings.scaleDecor), true));
  // Enter belongs to the dialog's own handling, never to a default button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

HeaderStrip::HeaderStrip(const QString& stripName, const QString& title, const QFont& font, QWidget* parent)
    : QWidget(parent), strip_(BuiltInPicture(stripName)), title_(title) {
  setFont(font);
  // Clicks pass through the strip to whatever lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void PaintTitleStrip(QPainter& p, const QRect& rect, const QImage& strip, const QString& title) {
  if (!strip.isNull()) {
    // The strip is stretched over the whole rect, whatever its own proportions.
    p.drawImage(rect, strip);
  } else {
    // Without the strip the yellow title still needs a dark ground.
    p.fillRect(rect, QColor(96, 16, 16));
  }
  p.setPen(QColor(255, 255, 0));
  p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title);
}

void HeaderStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  PaintTitleStrip(p, rect(), strip_, title_);
}

void SetFixedClient(QDialog* dialog, int width, int height) {
  // The fixed size, the fixed-size hint and the missing size grip together leave the window no way
  // to be resized.
  dialog->setFixedSize(width, height);
  dialog->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  dialog->setSizeGripEnabled(false);
}

}  // namespace quarlo
