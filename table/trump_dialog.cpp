/*
 * Builds the second-round trump choice and reports a single answer. SuitGlyph draws each suit
 * button's picture from built-in images. The constructor lays out a label, four suit buttons and a
 * Pass button, moving them 100 pixels down under a title header in the purple design. Every button
 * leads to Answer, which records the choice once, accepts the dialog and then emits Chosen. reject
 * and closeEvent refuse to close until that answer is recorded.
 */
#include "table/trump_dialog.h"

#include <QCloseEvent>
#include <QPainter>

#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/window_dress.h"

namespace quarlo {
namespace {

constexpr int kSuitButtonWidth = 80;
constexpr int kSuitButtonHeight = 60;
constexpr int kSuitGap = 10;

// Decides both the glyph's ground picture and the button's colour scheme.
bool RedSuit(Suit s) { return s == kHearts || s == kDiamonds; }

QString LargeSymbolName(Suit s) {
  switch (s) {
    case kHearts: return QStringLiteral("CherB");
    case kDiamonds: return QStringLiteral("BubiB");
    case kClubs: return QStringLiteral("KresB");
    default: return QStringLiteral("PikiB");
  }
}

}  // namespace

// The ground is stretched over the whole 40 x 40 square, and the symbol is scaled into 28 x 28
// keeping its shape, then centred. For example, a 56 x 40 symbol becomes 28 x 20 and is drawn at
// (6, 10). A picture that fails to load leaves its part transparent.
QImage SuitGlyph(Suit suit) {
  QImage glyph(kSuitGlyphSize, kSuitGlyphSize, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const QImage back = BuiltInPicture(RedSuit(suit) ? QStringLiteral("GMRed") : QStringLiteral("GMBlue"));
  if (!back.isNull()) p.drawImage(glyph.rect(), back);
  const QImage symbol = BuiltInPicture(LargeSymbolName(suit));
  if (!symbol.isNull()) {
    const QSize fit = symbol.size().scaled(28, 28, Qt::KeepAspectRatio);
    p.drawImage(
        QRect((kSuitGlyphSize - fit.width()) / 2, (kSuitGlyphSize - fit.height()) / 2, fit.width(), fit.height()),
        symbol);
  }
  return glyph;
}

TrumpDialog::TrumpDialog(Suit turned, const Settings& settings, QWidget* parent, const WindowDress& dress)
    : QDialog(parent) {
  const LanguageIndex lang = settings.languageIndex;
  const bool purple = dress.look == AuxLook::Purple;
  setWindowTitle(W(WordId::ChoiceTrump, lang));
  // No close box: the only ways out are the five buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The graphics design's window is taller: its title picture stands over
  // the label and the buttons move down under it.
  const int down = purple ? 100 : 0;
  SetFixedClient(this, kTrumpDialogWidth, purple ? kTrumpDialogPurpleHeight : kTrumpDialogHeight);
  if (purple) {
    PaintPurpleWindow(this, dress.background);
    auto* title = new DressHeader(dress, QString(), QString(), font(), this);
    title->setGeometry(0, 10, kTrumpDialogWidth, 85);
  }

  label_ = new QLabel(W(WordId::SelectTrump, lang), this);
  label_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(20, settings.scaleSerif), true));
  label_->setAlignment(Qt::AlignCenter);
  label_->setGeometry(0, 5 + down, kTrumpDialogWidth, 30);

  // Centres the row: four buttons plus three gaps take 4*80 + 3*10 = 350, so left = (370 - 350) /
  // 2 = 10.
  const int left = (kTrumpDialogWidth - (4 * kSuitButtonWidth + 3 * kSuitGap)) / 2;
  for (int i = 0; i < 4; ++i) {
    // Entries 1 to 4 of kSuitOrder fill suits_ in order; SuitButton finds them again by SuitIndex
    // minus one.
    const Suit suit = kSuitOrder[static_cast<std::size_t>(i + 1)];
    // When turned is kNoSuit, no button matches it, so all four stay enabled.
    const bool enabled = suit != turned;
    auto* b = new ThemedButton(this);
    b->setGeometry(left + i * (kSuitButtonWidth + kSuitGap), 40 + down, kSuitButtonWidth, kSuitButtonHeight);
    b->SetScheme(RedSuit(suit) ? ColorScheme::DRed : ColorScheme::DNavy);
    b->SetNewLook(settings.newButtonsOn);
    b->SetGlyph(SuitGlyph(suit));
    // The turned suit is out of the choice: grey, so that it cannot pass for
    // the suggested answer, and out of the keyboard's way.
    b->SetGreyWhenDisabled(true);
    b->setEnabled(enabled);
    if (!enabled) b->setFocusPolicy(Qt::NoFocus);
    // Enter presses the focused button, so the choice works from the keyboard.
    b->setAutoDefault(true);
    b->setAccessibleName(QString(QChar(SuitLetter(suit))));
    connect(b, &QPushButton::clicked, this, [this, suit] { Answer(suit); });
    suits_[static_cast<std::size_t>(i)] = b;
  }

  const int passWidth = 150;
  pass_ = MakeDressedButton(this, W(WordId::Pass, lang), settings, dress,
                            QRect((kTrumpDialogWidth - passWidth) / 2, 105 + down, passWidth, 30));
  if (!purple) pass_->SetTextColor(0x00FFFF);  // yellow
  pass_->setAutoDefault(true);
  connect(pass_, &QPushButton::clicked, this, [this] { Answer(kNoSuit); });
  // Pass starts with the focus, so Enter on opening passes rather than picking a suit.
  pass_->setFocus();
}

ThemedButton* TrumpDialog::SuitButton(Suit suit) const {
  const int i = SuitIndex(suit);
  // Returns null for any suit whose index falls outside 1 to 4.
  return i >= 1 && i <= 4 ? suits_[static_cast<std::size_t>(i - 1)] : nullptr;
}

// Esc lands here; before an answer it does nothing, so the dialog stays open.
void TrumpDialog::reject() {
  if (answered_) QDialog::reject();
}

void TrumpDialog::closeEvent(QCloseEvent* e) {
  if (!answered_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void TrumpDialog::Answer(Suit suit) {
  // Guards against a second click emitting Chosen twice. answered_ is set before accept so the
  // close guards let the dialog go, and Chosen is emitted only after the dialog has closed.
  if (answered_) return;
  answered_ = true;
  accept();
  emit Chosen(suit);
}

}  // namespace quarlo
