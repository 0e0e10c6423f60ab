/*
 * Draws a push button as a capsule picture recoloured to a colour scheme: two end caps from
 * built-in pictures and a middle filled either with the built-in middle picture or with rows of
 * colours drawn line by line. CapsulePiece looks up the built-in piece for the height class,
 * recolours it through RecolourPicture and RecolourScheme, resamples caps for heights other than
 * 30, 45 and 60, and caches each result. CapsuleRows gives the middle's row colours for any height
 * by resampling the standard table with ResampleBilinear. ThemedButton::paintEvent composes these
 * off screen, then draws an optional glyph, the caption in a fitted font and a focus mark.
 */
#include "ui/themed_button.h"

#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "resources/pictures/capsule_rows.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/paint_helpers.h"
#include "ui/win_color.h"

namespace quarlo {

namespace {

// Colours here are 0x00BBGGRR values with red in the low byte; Bgr packs channels back that way,
// clamping each to 0..255.
int R(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
int G(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
std::uint32_t Bgr(int r, int g, int b) {
  auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return clamp(r) | (clamp(g) << 8) | (clamp(b) << 16);
}
// Rounds in the current rounding mode, by default half to even, so 2.5 gives 2 and 17.5 gives 18.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Focus ring colour by scheme.
std::uint32_t RingColour(ColorScheme s) {
  // The values are in the same 0x00BBGGRR order; the return after the switch covers a value
  // outside the enumerators.
  switch (s) {
    case ColorScheme::DRed:
    case ColorScheme::DYellow: return 0xC8C8FF;
    case ColorScheme::DGreen: return 0xFFC8C8;
    case ColorScheme::DBlue:
    case ColorScheme::DNavy: return 0xC8FFC8;
    case ColorScheme::DViolet: return 0xC8FFFF;
    case ColorScheme::DOrang: return 0x4080FF;
    case ColorScheme::DCards: return 0x32AFC8;
  }
  return 0xC8C8FF;
}

// A disabled button is drawn paler by this much.
constexpr int kDisabledLight = 35;

// How far in from each side the middle rows are drawn: 8, 13 or 17 pixels for heights up to 30, up
// to 45, and above.
int CapBase(int h) { return h <= 30 ? 8 : h <= 45 ? 13 : 17; }

}  // namespace

// Cap width scaled from the 30, 45 and 60 standards: height 40 is in the middle class, 13 * 40 /
// 45 = 11.56, rounded to 12.
int CapWidth(int h) {
  return h <= 30 ? Round(8.0 * h / 30) : h <= 45 ? Round(13.0 * h / 45) : Round(17.0 * h / 60);
}

QImage CapsulePiece(int height, char piece, int width, ColorScheme scheme, bool newLook, int light, bool disabled) {
  // Every button of a window asks for the same few pieces: keep them.
  static QHash<QString, QImage> made;
  // The key begins with the built-in picture's name (Q or R, height class 29, 44 or 59, piece
  // letter), then the real height, width, scheme times 1000 plus light, and the disabled flag, so
  // each combination is cached apart.
  const QString key = QStringLiteral("%1%2%3 %4 %5 %6 %7")
                          .arg(newLook ? 'Q' : 'R')
                          .arg(height <= 30 ? 29 : height <= 45 ? 44 : 59)
                          .arg(piece)
                          .arg(height)
                          .arg(width)
                          .arg(static_cast<int>(scheme) * 1000 + light)
                          .arg(disabled);
  if (const auto it = made.constFind(key); it != made.constEnd()) return *it;
  // For height 40, piece L, old look, the key begins "R44L" and the name becomes "R44_L".
  const QString name = key.left(key.indexOf(' ')).insert(3, '_');
  QImage picture = BuiltInPicture(name);
  if (picture.isNull()) return {};
  // Red with no lift is the pictures' own colouring, so recolouring is skipped; disabled pieces
  // are lifted a further 35 percent toward white.
  if (scheme != ColorScheme::DRed || light != 0) picture = RecolourPicture(picture, scheme, newLook, light);
  if (disabled) picture = RecolourPicture(picture, ColorScheme::DRed, false, kDisabledLight);
  const bool standard = height == 30 || height == 45 || height == 60;
  // The middle piece '2' keeps its own size, since paintEvent stretches it over the gap.
  if (piece != '2' && !standard) {
    // Caps at a free height are resampled smoothly to their new size.
    const QImage resampled = ResampleBilinear(picture.convertToFormat(QImage::Format_ARGB32), width, height - 1);
    if (!resampled.isNull()) picture = resampled;
  }
  // Every piece but the middle ends up width by height minus one, so the capsule's bottom row
  // stays clear.
  if (picture.size() != QSize(width, height - 1) && piece != '2')
    picture = picture.scaled(width, height - 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The cache is dropped whole once it passes 512 entries, bounding memory when many free sizes
  // are drawn.
  if (made.size() > 512) made.clear();
  made.insert(key, picture);
  return picture;
}

// Swaps or copies channels per scheme; DBlue puts blue in red and red in green and blue, so pure
// red 0x0000FF becomes 0xFFFF00.
std::uint32_t RecolourScheme(std::uint32_t colour, ColorScheme scheme, int light) {
  int r = R(colour), g = G(colour), b = B(colour);
  int nr = r, ng = g, nb = b;
  switch (scheme) {
    case ColorScheme::DRed: break;
    case ColorScheme::DGreen: nr = g; ng = r; nb = b; break;
    case ColorScheme::DBlue: nr = b; ng = r; nb = r; break;
    case ColorScheme::DNavy: nr = b; ng = g; nb = r; break;
    case ColorScheme::DYellow: nr = r; ng = r; nb = b; break;
    case ColorScheme::DViolet: nr = r; ng = g; nb = r; break;
    case ColorScheme::DOrang:
      // Only pixels where red leads both others change: for r 200, g 40, b 50, blue becomes 35 and
      // green 35 + round(0.4 * 165) = 101.
      if (g < r && b < r) {
        nb = Round(0.7 * b);
        ng = nb + Round(0.4 * std::abs(r - nb));
      }
      break;
    case ColorScheme::DCards: nr = Round(0.7 * r); ng = 0; nb = r; break;
  }
  if (light != 0) {
    // Moves each channel that percent of the way to 255: with light 35, a channel of 100 becomes
    // round(0.35 * 155 + 100) = 154.
    auto lift = [light](int x) { return Round(light / 100.0 * (255 - x) + x); };
    nr = lift(nr);
    ng = lift(ng);
    nb = lift(nb);
  }
  return Bgr(nr, ng, nb);
}

// One colour per row of the capsule's middle, height minus one rows, at least one.
std::vector<std::uint32_t> CapsuleRows(int height) {
  const std::span<const std::uint32_t> standard = StandardCapsuleRows(height);
  const std::uint32_t* table = standard.data();
  const int rows = static_cast<int>(standard.size());
  const int n = std::max(height - 1, 1);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(n));
  // A height whose standard table already has the wanted number of rows is copied as it stands.
  if (n == rows) {
    std::copy(table, table + rows, out.begin());
    return out;
  }
  // The table as a two-pixel-wide column, resampled to the free height.
  QImage column(2, rows, QImage::Format_RGB32);
  for (int i = 0; i < rows; ++i)
    for (int x = 0; x < 2; ++x) column.setPixel(x, i, WinColor(table[i]).rgb());
  // Heights up to 2 want one row, below ResampleBilinear's minimum, so the column is read
  // unscaled; the min on the row index keeps reads inside the picture.
  const QImage scaled = n >= 2 ? ResampleBilinear(column, 2, n) : column;
  for (int i = 0; i < n; ++i) {
    const QRgb c = scaled.pixel(0, std::min(i, scaled.height() - 1));
    out[static_cast<std::size_t>(i)] = Bgr(qRed(c), qGreen(c), qBlue(c));
  }
  return out;
}

// Returns the picture unchanged when it or the target is under two pixels either way, and a null
// image for formats other than the four handled; results come back in the source's format.
QImage ResampleBilinear(const QImage& picture, int width, int height) {
  if (picture.width() < 2 || picture.height() < 2 || width < 2 || height < 2) return picture;
  const QImage::Format format = picture.format();
  const bool alpha = format == QImage::Format_ARGB32 || format == QImage::Format_RGBA8888;
  if (!alpha && format != QImage::Format_RGB32 && format != QImage::Format_RGB888) return {};
  const QImage source = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QImage target(width, height, source.format());
  // The scale divides by the source size minus one: for a source 30 rows high going to 44, row 43
  // maps to 43 * 29 / 44 = 28.3 and blends rows 28 and 29.
  const double sx = static_cast<double>(width) / (source.width() - 1);
  const double sy = static_cast<double>(height) / (source.height() - 1);
  for (int y = 0; y < height; ++y) {
    const double py = y / sy;
    const int y0 = static_cast<int>(py);
    const double fy = py - y0;
    const int y1 = std::min(y0 + 1, source.height() - 1);
    for (int x = 0; x < width; ++x) {
      const double px = x / sx;
      const int x0 = static_cast<int>(px);
      const double fx = px - x0;
      const int x1 = std::min(x0 + 1, source.width() - 1);
      const QRgb a = source.pixel(x0, y0), b = source.pixel(x1, y0), c = source.pixel(x0, y1), d = source.pixel(x1, y1);
      // Weights the four neighbours by the fractional distances; the four weights add up to one.
      auto mix = [&](int (*channel)(QRgb)) {
        return Round((1 - fx) * (1 - fy) * channel(a) + fx * (1 - fy) * channel(b) + (1 - fx) * fy * channel(c) +
                     fx * fy * channel(d));
      };
      target.setPixel(x, y, qRgba(mix(qRed), mix(qGreen), mix(qBlue), alpha ? mix(qAlpha) : 255));
    }
  }
  return target.convertToFormat(format);
}

// Recolours each pixel through RecolourScheme and keeps its alpha. With newLook, only pixels
// within 180 of pure red get the lift, others get the scheme alone; under DCards, reddish pixels
// are remapped with blue set from red and other pixels keep their colour.
QImage RecolourPicture(const QImage& picture, ColorScheme scheme, bool newLook, int light) {
  QImage out = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = out.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      const std::uint32_t bgr = Bgr(r, g, b);
      std::uint32_t result = RecolourScheme(bgr, scheme, light);
      if (newLook) {
        // For example (200, 60, 60) lies sqrt(55² + 60² + 60²), about 101, from pure red, so it
        // counts as near red.
        const bool nearRed = std::sqrt(double((r - 255) * (r - 255) + g * g + b * b)) < 180;
        if (scheme == ColorScheme::DCards) {
          result = nearRed ? RecolourScheme(Bgr(Round(0.6 * r), Round(0.7 * g), r), ColorScheme::DRed, light) : bgr;
        } else if (!nearRed) {
          result = RecolourScheme(bgr, scheme, 0);
        }
      }
      out.setPixel(x, y, qRgba(R(result), G(result), B(result), qAlpha(p)));
    }
  }
  return out;
}

// Colour of the two focus dots of the new look, in 0x00BBGGRR order.
std::uint32_t FocusDotColour(ColorScheme scheme) {
  switch (scheme) {
    case ColorScheme::DRed: return 0x00FFFF;
    case ColorScheme::DYellow: return 0x0000FF;
    case ColorScheme::DGreen:
    case ColorScheme::DBlue: return 0xFF0000;
    case ColorScheme::DNavy: return 0x00FF00;
    case ColorScheme::DViolet:
    case ColorScheme::DOrang: return 0xFFFFFF;
    case ColorScheme::DCards: return 0xFFB4DC;
  }
  return 0x00FFFF;
}

// Starts at 100 by 30, a standard height, so its caps and rows need no resampling.
ThemedButton::ThemedButton(QWidget* parent) : QPushButton(parent) {
  resize(100, 30);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setCursor(Qt::PointingHandCursor);
}

ThemedButton::ThemedButton(const QString& text, QWidget* parent) : ThemedButton(parent) { setText(text); }

void ThemedButton::SetScheme(ColorScheme scheme) {
  if (scheme_ == scheme) return;
  scheme_ = scheme;
  update();
}
void ThemedButton::SetLight(int percent) {
  if (light_ == percent) return;
  light_ = percent;
  update();
}
void ThemedButton::SetTextColor(std::uint32_t bgr) {
  textColor_ = bgr;
  update();
}
void ThemedButton::SetMouseColor(std::uint32_t bgr) {
  mouseColor_ = bgr;
  // Setting a hover colour also turns hover colouring on in paintEvent.
  lightFont_ = true;
  update();
}
void ThemedButton::SetGrayDisabled(bool on) {
  grayDis_ = on;
  update();
}
void ThemedButton::SetGreyWhenDisabled(bool on) {
  greyAll_ = on;
  update();
}
void ThemedButton::SetNewLook(bool on) {
  newLook_ = on;
  update();
}
void ThemedButton::SetGlyph(const QImage& glyph) {
  glyph_ = glyph;
  update();
}
// A label takes no focus and lets mouse events through to what lies beneath; its caption is drawn
// left-aligned, half the height in.
void ThemedButton::SetLabelStyle(bool on) {
  label_ = on;
  setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents, on);
  setCursor(on ? Qt::ArrowCursor : Qt::PointingHandCursor);
  update();
}

// The caption's width: the button minus a cap on the right and, on the left, the cap or the
// glyph's offset, width and an 8-pixel gap, plus half the height for a label, at least 1; width
// 100, height 30, no glyph gives 100 - 8 - 8 = 84.
int ThemedButton::CaptionRoom() const {
  const int h = height();
  const int cap = CapWidth(h);
  int left = cap;
  if (!glyph_.isNull()) left = (h <= 30 ? 15 : h <= 45 ? 18 : 20) + glyph_.width() + 8;
  if (label_) left += h / 2;
  return std::max(1, width() - left - cap);
}

QFont ThemedButton::CaptionFont() const { return FittedFont(font(), text(), CaptionRoom()); }

void ThemedButton::enterEvent(QEnterEvent* e) {
  mouseIn_ = true;
  update();
  QPushButton::enterEvent(e);
}

void ThemedButton::leaveEvent(QEvent* e) {
  mouseIn_ = false;
  update();
  QPushButton::leaveEvent(e);
}

void ThemedButton::keyPressEvent(QKeyEvent* e) {
  // Enter presses a focused button too, not only Space.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !label_ && isEnabled()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

void ThemedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int w = width();
  const int h = height();
  const bool pressed = isDown();
  const int shift = pressed ? 1 : 0;

  // The capsule, composed off screen and copied in one go: the two caps,
  // then the middle as rows of the scheme's colours or as its picture.
  QImage capsule(w, h, QImage::Format_ARGB32_Premultiplied);
  capsule.fill(Qt::transparent);
  {
    QPainter c(&capsule);
    // A label is never drawn pale, even when disabled.
    const bool disabled = !isEnabled() && !label_;
    const int base = CapBase(h);
    const int cap = CapWidth(h);
    const bool standard = h == 30 || h == 45 || h == 60;
    c.drawImage(0, 0, CapsulePiece(h, 'L', cap, scheme_, newLook_, light_, disabled));
    c.drawImage(w - cap - 1, 0, CapsulePiece(h, 'R', cap, scheme_, newLook_, light_, disabled));
    // Free heights, the new look and DCards stretch the middle picture over the gap; otherwise the
    // standard rows are drawn as lines from base to w - base - 1.
    if (!standard || newLook_ || scheme_ == ColorScheme::DCards) {
      c.drawImage(QRect(cap, 0, std::max(0, w - 2 * cap), h - 1),
                  CapsulePiece(h, '2', 4, scheme_, newLook_, light_, disabled));
    } else {
      const std::vector<std::uint32_t> rows = CapsuleRows(h);
      for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        std::uint32_t colour = RecolourScheme(rows[static_cast<std::size_t>(i)], scheme_, light_);
        // Each row gets the scheme and lift, then when disabled the same 35 percent paling the
        // caps get.
        if (disabled) colour = RecolourScheme(colour, ColorScheme::DRed, kDisabledLight);
        c.setPen(WinColor(colour));
        c.drawLine(base, i, w - base - 1, i);
      }
    }
  }
  // Grey and faded, so that it recedes behind the buttons that can be used.
  const bool grey = greyAll_ && !isEnabled();
  if (grey) p.setOpacity(0.6);
  p.drawImage(shift, shift, grey ? Greyed(capsule) : capsule);

  int textLeft = 0;
  if (!glyph_.isNull()) {
    const int gx = h <= 30 ? 15 : h <= 45 ? 18 : 20;
    // The glyph is centred in the height minus the clear bottom row: height 30, glyph 16 gives
    // round(6.5) = 6.
    p.drawImage(gx + shift, Round((h - glyph_.height() - 1) / 2.0) + shift, grey ? Greyed(glyph_) : glyph_);
    textLeft = gx + glyph_.width() + 8;
  }

  std::uint32_t colour = textColor_;
  if (lightFont_ && mouseIn_ && isEnabled()) colour = mouseColor_;
  // Set last, so a disabled button with SetGrayDisabled is grey whatever colour was set.
  if (!isEnabled() && grayDis_) colour = 0xC0C0C0;
  p.setPen(WinColor(colour));
  p.setFont(CaptionFont());
  // The new look raises the caption one pixel; pressing moves capsule, glyph, text and focus mark
  // one pixel down and right together.
  QRect textRect(textLeft + shift, (newLook_ ? -1 : 0) + shift, w - textLeft, h);
  const int align = (label_ ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  if (label_) textRect.adjust(h / 2, 0, 0, 0);
  p.drawText(textRect, align | Qt::TextSingleLine, text());

  if (hasFocus() && !label_) {
    if (newLook_) {
      // Height 40 gives a 5-pixel dot, 13 in from each end, its top at round(20 - 2.5) = 18.
      const int d = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
      const int x0 = h <= 30 ? 10 : h <= 45 ? 13 : 15;
      p.setPen(Qt::NoPen);
      p.setBrush(WinColor(FocusDotColour(scheme_)));
      const int y = Round(h / 2.0 - d / 2.0) + shift;
      p.drawEllipse(x0 + shift, y, d, d);
      p.drawEllipse(w - x0 - d + shift, y, d, d);
    } else {
      // Old look: a rounded rectangle inset 7, 9 or 11 across and 4, 5 or 6 down, its corner
      // radius the across inset.
      const int ix = h <= 30 ? 7 : h <= 45 ? 9 : 11;
      const int iy = h <= 30 ? 4 : h <= 45 ? 5 : 6;
      p.setPen(WinColor(RingColour(scheme_)));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(ix + shift, iy + shift, w - 2 * ix - 1, h - 2 * iy - 1), ix, ix);
    }
  }
}

}  // namespace quarlo
