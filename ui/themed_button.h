// The program's glossy capsule button in eight colour schemes, with a
// mouse-over text colour, a lightening level, a "new" look and a focus mark.
#pragma once

#include <QImage>
#include <QPushButton>
#include <cstdint>
#include <vector>

namespace quarlo {

enum class ColorScheme { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };

// Maps a colour of the red base scheme into `scheme`, then lightens every
// channel by `light` percent towards white. Colours are 0x00BBGGRR.
std::uint32_t RecolourScheme(std::uint32_t colour, ColorScheme scheme, int light);

// The row colours of the red base capsule for a button of height h
// (h - 1 rows, top first); heights other than 30, 45 and 60 resample the
// table of their class (up to 30, 31 to 45, above 45) bilinearly.
std::vector<std::uint32_t> CapsuleRows(int height);

// Bilinear resampling to width x height: target pixel (x, y) reads the
// source at (x / sx, y / sy) with sx = width / (source width - 1) and
// sy = height / (source height - 1). A picture or target under 2 pixels
// on a side comes back unchanged; only RGB and RGBA pictures are taken,
// anything else comes back null.
QImage ResampleBilinear(const QImage& picture, int width, int height);

// Every pixel of a cap or middle picture through RecolourScheme. In the new
// look only the near-red pixels (closer than 180 to pure red) are lightened,
// and under DCards a near-red pixel becomes (0.6 R, 0.7 G, R) while the rest
// keep their colour.
QImage RecolourPicture(const QImage& picture, ColorScheme scheme, bool newLook, int light);

// The width of the button's caps at height h: 8, 13 or 17 at the standard
// heights 30, 45 and 60, scaled within the height's class in between.
int CapWidth(int h);

// One piece of the capsule ('L' left cap, 'R' right cap, '2' the middle) for
// a button of that height: its picture in the plain or the new look,
// recoloured for the scheme and lightening, paler when disabled; caps come
// `width` wide and a row short of the button.
QImage CapsulePiece(int height, char piece, int width, ColorScheme scheme, bool newLook, int light, bool disabled);

// The colour of the new look's two focus dots.
std::uint32_t FocusDotColour(ColorScheme scheme);

class ThemedButton : public QPushButton {
  Q_OBJECT
 public:
  explicit ThemedButton(QWidget* parent = nullptr);
  ThemedButton(const QString& text, QWidget* parent = nullptr);

  void SetScheme(ColorScheme scheme);
  ColorScheme Scheme() const { return scheme_; }
  void SetLight(int percent);
  void SetTextColor(std::uint32_t bgr);
  void SetMouseColor(std::uint32_t bgr);  // also turns the mouse-over colour on
  void SetGrayDisabled(bool on);
  // Disabled, the whole button turns grey, capsule and glyph, so that it
  // does not look like a choice.
  void SetGreyWhenDisabled(bool on);
  void SetNewLook(bool on);
  void SetGlyph(const QImage& glyph);
  // A label-style button: never takes focus or clicks, draws left-aligned.
  void SetLabelStyle(bool on);

  // The caption's font: the button's own, or a smaller size of it when the
  // text would otherwise run past the caps; CaptionRoom is the width it has.
  QFont CaptionFont() const;
  int CaptionRoom() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  ColorScheme scheme_ = ColorScheme::DRed;
  int light_ = 0;
  std::uint32_t textColor_ = 0xFFFFFF;
  std::uint32_t mouseColor_ = 0;
  bool lightFont_ = false;
  bool grayDis_ = false;
  bool greyAll_ = false;
  bool newLook_ = false;
  bool label_ = false;
  bool mouseIn_ = false;
  QImage glyph_;
};

}  // namespace quarlo
