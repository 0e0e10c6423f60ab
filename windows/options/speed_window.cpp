/*
 * Builds the card-speed dialog: a header sized by the auxiliary look, a caption, a slider of six
 * steps and an OK button. Each slider move writes the speed straight into the shared settings
 * record and emits SpeedChanged, so closing the window needs no further step.
 */
#include "windows/options/speed_window.h"

#include <QLabel>

#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {

SpeedWindow::SpeedWindow(Settings& settings, const WindowDress& dress, QWidget* parent) : QDialog(parent) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  setObjectName(QStringLiteral("TFormSpeed"));
  setWindowTitle(W(WordId::ChoiceOfSpeed, lang));
  constexpr int kWidth = 360;
  // Header height follows the look: Ribbon 90, Concise 48, any other 64; the client height adds
  // 130 below it, e.g. 64 + 130 = 194.
  const int headerHeight = dress.look == AuxLook::Ribbon ? 90 : dress.look == AuxLook::Concise ? 48 : 64;
  const int height = headerHeight + 130;
  SetFixedClient(this, kWidth, height);
  if (dress.look == AuxLook::Purple) PaintPurpleWindow(this, dress.background);
  auto* header = new DressHeader(dress, QStringLiteral("GCap300"), W(WordId::Speed, lang).toUpper(),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(36, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, kWidth, headerHeight);

  auto* label = new QLabel(W(WordId::SelectFlightSpeed, lang), this);
  label->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), false));
  label->setGeometry(16, headerHeight + 6, kWidth - 32, 24);

  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setRange(1, 6);
  slider_->setPageStep(1);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  // A stored speed outside 1..6 starts the slider at 4; the value is set before the connect below,
  // so this start neither writes the settings nor emits SpeedChanged.
  slider_->setValue(settings.cardSpeed >= 1 && settings.cardSpeed <= 6 ? settings.cardSpeed : 4);
  slider_->setGeometry(24, headerHeight + 38, kWidth - 48, 32);
  connect(slider_, &QSlider::valueChanged, this, [this, &settings](int value) {
    settings.cardSpeed = static_cast<std::uint8_t>(value);
    emit SpeedChanged();
  });

  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect((kWidth - 90) / 2, height - 42, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  slider_->setFocus();
}

}  // namespace quarlo
