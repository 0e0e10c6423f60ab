/*
 * Helpers shared by the dialog windows: typed text converted for the records, built-in pictures
 * fitted to a size, themed buttons, Yes/No boxes, captions and tab bars shrunk to fit, the header
 * strip and fixed window sizes. The shrinking helpers step the font down one pixel at a time
 * against a width and stop at a floor: kLegiblePixels for buttons and tabs, FittedFont's default
 * for header titles.
 */
#include "ui/dialog_look.h"

#include <QPainter>
#include <QTabBar>
#include <algorithm>

#include "records/cp1251.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"

namespace quarlo {

// The text goes through UTF-8 first, the form Utf8ToCp1251 takes.
std::string ToCp1251(const QString& text) { return Utf8ToCp1251(text.toUtf8().toStdString()); }

QPixmap FittedPicture(const QString& name, const QSize& size) {
  const QImage image = BuiltInPicture(name);
  if (image.isNull()) return {};
  // The aspect ratio is kept, so the pixmap can come out smaller than `size` in one dimension.
  return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

ThemedButton* MakeDialogButton(QWidget* parent, const QString& text, const Settings& settings, const QRect& geometry,
                               int pixelHeight) {
  auto* button = new ThemedButton(text, parent);
  button->setGeometry(geometry);
  button->SetScheme(ColorScheme::DRed);
  button->SetTextColor(0xFFFFFF);
  button->SetNewLook(settings.newButtonsOn);
  button->setFont(DesignFont(settings.fontDecor, ScaledFontHeight(pixelHeight, settings.scaleDecor), true));
  // Enter belongs to the dialog's own handling, never to a default button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QMessageBox* NewQuestionBox(QWidget* parent, const QString& text, LanguageIndex language, bool yesIsDefault) {
  // The box takes its title from the parent window, and has none when there is no parent.
  auto* box = new QMessageBox(QMessageBox::Question, parent ? parent->windowTitle() : QString(), text,
                              QMessageBox::Yes | QMessageBox::No, parent);
  box->button(QMessageBox::Yes)->setText(W(WordId::YesButton, language));
  box->button(QMessageBox::No)->setText(W(WordId::NoButton, language));
  box->setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  return box;
}

void FitButtonCaption(QAbstractButton* button, int width) {
  QFont font = button->font();
  int px = PixelSizeOf(font);
  // The size only goes down here; a font already at or below kLegiblePixels is left as it is.
  while (button->sizeHint().width() > width && px > kLegiblePixels) {
    font.setPixelSize(--px);
    button->setFont(font);
  }
}

void FitTabs(QTabWidget* tabs, int width) {
  QTabBar* bar = tabs->tabBar();
  // With scroll buttons and eliding off, the bar has to show every title whole, which the loop
  // below reaches by font size alone.
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideNone);
  bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  QFont font = tabs->font();
  int px = PixelSizeOf(font);
  // The widget's own size first, each time the titles change.
  bar->setFont(font);
  // The bar must fit four pixels inside the given width.
  while (bar->sizeHint().width() > width - 4 && px > kLegiblePixels) {
    font.setPixelSize(--px);
    bar->setFont(font);
  }
}

HeaderStrip::HeaderStrip(const QString& stripName, const QString& title, const QFont& font, QWidget* parent)
    : QWidget(parent), strip_(BuiltInPicture(stripName)), title_(title) {
  setFont(font);
  // Mouse events pass through the strip to whatever lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void PaintTitleStrip(QPainter& p, const QRect& rect, const QImage& strip, const QString& title) {
  if (!strip.isNull()) {
    p.drawImage(rect, strip);
  } else {
    // Without the strip the yellow title still needs a dark ground.
    p.fillRect(rect, QColor(96, 16, 16));
  }
  p.setPen(QColor(255, 255, 0));
  p.setFont(HeaderTitleFont(p.font(), title, rect));
  p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title);
}

QFont HeaderTitleFont(const QFont& font, const QString& title, const QRect& rect) {
  // The strip's ends are ornament; the title keeps clear of them.
  return FittedFont(font, title, rect.width() - 2 * std::max(8, rect.width() / 20));
}

void HeaderStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  PaintTitleStrip(p, rect(), strip_, title_);
}

void SetFixedClient(QDialog* dialog, int width, int height) {
  dialog->setFixedSize(width, height);
  // Besides the fixed size, the hint and the disabled size grip leave the window with no way to
  // resize it.
  dialog->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
  dialog->setSizeGripEnabled(false);
}

}  // namespace quarlo
