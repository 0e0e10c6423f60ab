// The second-round suit choice: four suit buttons and "Pass". The turned
// card's suit cannot be chosen, and the window cannot be closed except by one
// of the five buttons. The answer arrives as a signal, so the table opens the
// dialog window-modal with open() and keeps its own event loop running
// (set Qt::WA_DeleteOnClose to have it freed once it closed). Tab moves
// between the buttons; Enter or Space presses the focused one.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <array>

#include "engine/cards.h"
#include "records/settings.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr int kTrumpDialogWidth = 370;
inline constexpr int kTrumpDialogHeight = 150;
inline constexpr int kTrumpDialogPurpleHeight = 260;
inline constexpr int kSuitGlyphSize = 40;

// The 40 x 40 glyph of a suit button: the red or blue ground with the large
// suit symbol over it (the button greys it when the suit cannot be chosen).
QImage SuitGlyph(Suit suit);

class TrumpDialog : public QDialog {
  Q_OBJECT
 public:
  // `turned` is the suit of the turned card (kNoSuit offers all four).
  // `dress` (DressSuitDialog) gives the graphics design's taller window.
  TrumpDialog(Suit turned, const Settings& settings, QWidget* parent = nullptr, const WindowDress& dress = {});

  ThemedButton* SuitButton(Suit suit) const;
  ThemedButton* PassButton() const { return pass_; }
  QLabel* Label() const { return label_; }
  bool Answered() const { return answered_; }

 signals:
  // The chosen suit, or kNoSuit for "Pass"; sent once, after the window closed.
  void Chosen(quarlo::Suit suit);

 public slots:
  void reject() override;  // Esc and the window's close: refused until answered

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Answer(Suit suit);

  std::array<ThemedButton*, 4> suits_{};  // in SuitOrder
  ThemedButton* pass_ = nullptr;
  QLabel* label_ = nullptr;
  bool answered_ = false;
};

}  // namespace quarlo
