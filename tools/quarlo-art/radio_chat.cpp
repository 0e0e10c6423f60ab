// The radio and chat pictures: the main window's radio set on its shelf with
// the state lamps, the music player's three buttons, the news and chat
// sirens and their panel pictures, the chat window's refresh button, "new"
// tag and faces; and the radio pack (the radio's switch, the volume scale,
// the logo frame and the station logos).
#include "tools/quarlo-art/art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace quarlo::art {

namespace {

// Draws the 220x54 shelf: a 216x16 board whose gradient runs lighter at its top edge, with two
// brackets below it.
QImage Shelf() {
  QImage image = NewImage(220, 54);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient g(0, 0, 0, 18);
  g.setColorAt(0, colour::kWood.lighter(150));
  g.setColorAt(1, colour::kWood);
  p.setPen(QPen(colour::kWood.darker(160), 1));
  p.setBrush(g);
  p.drawRect(QRectF(2, 0.5, 216, 16));
  // Two brackets under the board.
  p.setBrush(colour::kWood.darker(120));
  // Each bracket is a right triangle whose upright edge is at x. It runs from y 17, just under the
  // board, down to 50. At x 24 and 180 both brackets sit inside the board's span of 2 to 218.
  for (const double x : {24.0, 180.0}) {
    QPainterPath bracket;
    bracket.moveTo(x, 17);
    bracket.lineTo(x + 16, 17);
    bracket.lineTo(x, 50);
    bracket.closeSubpath();
    p.drawPath(bracket);
  }
  return image;
}

// A table radio: wooden case, cloth grille, dial and two knobs.
void RadioSet(QPainter& p, const QRectF& r) {
  // Draws into the caller's painter and scales every part from r. The same code therefore serves
  // the 146x76 set in the main window and the 82x56 set inside RadioSwitch. It turns on smoothing
  // itself because RadioSwitch does not.
  Smooth(p);
  QLinearGradient wood(r.topLeft(), r.bottomLeft());
  wood.setColorAt(0, QColor(0x9A, 0x5B, 0x2A));
  wood.setColorAt(1, QColor(0x5A, 0x30, 0x12));
  p.setPen(QPen(QColor(0x3A, 0x1E, 0x0A), 1.5));
  p.setBrush(wood);
  // The corner radius is 18% of the height, so the 76-high set gets corners of about 13.7.
  p.drawRoundedRect(r, r.height() * 0.18, r.height() * 0.18);
  // The grille takes the left half: 8% in, half the width, from 14% down and 70% high.
  const QRectF grille(r.left() + r.width() * 0.08, r.top() + r.height() * 0.14, r.width() * 0.5, r.height() * 0.7);
  p.setBrush(QColor(0xE8, 0xD8, 0xB0));
  p.drawRoundedRect(grille, 4, 4);
  p.setPen(QPen(QColor(0xB0, 0x98, 0x68), 1));
  // Cloth lines run every 4 pixels, starting 4 in and stopping before the last 2 pixels so none
  // touches the rounded border.
  for (double x = grille.left() + 4; x < grille.right() - 2; x += 4) p.drawLine(QPointF(x, grille.top() + 3), QPointF(x, grille.bottom() - 3));
  // The dial sits right of the grille, from 64% to 92% of the width, in the top 30% of the height
  // below the 14% margin.
  const QRectF dial(r.left() + r.width() * 0.64, r.top() + r.height() * 0.14, r.width() * 0.28, r.height() * 0.3);
  p.setPen(QPen(colour::kGoldDark, 1));
  p.setBrush(colour::kCream);
  p.drawRoundedRect(dial, 3, 3);
  p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
  // The needle is a single vertical stroke at the dial's horizontal centre, with 2 pixels kept
  // clear top and bottom.
  p.drawLine(QPointF(dial.center().x(), dial.top() + 2), QPointF(dial.center().x(), dial.bottom() - 2));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  p.setBrush(colour::kGold);
  // The knob radius is a tenth of the set height (7.6 for the 76-high set). Both knobs are 70%
  // down, under a quarter and three quarters of the dial's width.
  const double k = r.height() * 0.1;
  p.drawEllipse(QPointF(dial.left() + dial.width() * 0.25, r.top() + r.height() * 0.7), k, k);
  p.drawEllipse(QPointF(dial.left() + dial.width() * 0.75, r.top() + r.height() * 0.7), k, k);
}

// The gradient centre is at 0.35 of the size, which puts the highlight up and to the left. The
// disc is inset by 1 pixel so its outline is not clipped; a 16-pixel lamp gets a 14-pixel disc.
QImage Lamp(QColor c, int size) {
  QImage image = NewImage(size, size);
  QPainter p(&image);
  Smooth(p);
  QRadialGradient g(size * 0.35, size * 0.35, size * 0.6);
  g.setColorAt(0, c.lighter(170));
  g.setColorAt(1, c.darker(130));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  return image;
}

// The siren: a dome on a base; its light turns through the frames.
std::vector<QImage> Siren(QColor light) {
  std::vector<QImage> frames;
  // Eight frames step the phase by pi/4, which is one full turn. A ninth frame would equal the
  // first, so the animation loops without a jump.
  for (int f = 0; f < 8; ++f) {
    QImage image = NewImage(30, 33);
    QPainter p(&image);
    Smooth(p);
    const double phase = f * M_PI / 4;
    // glow is 1 at frame 0, 0.5 at frames 2 and 6, and 0 at frame 4.
    const double glow = 0.5 + 0.5 * std::cos(phase);
    // Beams to both sides, strongest at the frame where the light faces out.
    QColor beam = light;
    beam.setAlphaF(0.15 + 0.45 * glow);
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    // The left beam's far end narrows as glow rises. At glow 1 it spans y 10 to 16 and its alpha
    // is 0.6. The right beam uses 1 - glow, so at the same frame it spans 4 to 22. At frame 4 the
    // two sides swap and the alpha falls to 0.15.
    p.drawPolygon(QPolygonF({QPointF(15, 13), QPointF(0, 4 + 6 * glow), QPointF(0, 22 - 6 * glow)}));
    p.drawPolygon(QPolygonF({QPointF(15, 13), QPointF(30, 4 + 6 * (1 - glow)), QPointF(30, 22 - 6 * (1 - glow))}));
    // The highlight swings sideways with sin(phase): x is 15 at frames 0 and 4, 19 at frame 2 and
    // 11 at frame 6. Its colour runs from lighter(180) at frame 0 down to lighter(100) at frame 4.
    QRadialGradient dome(15 + 4 * std::sin(phase), 10, 12);
    dome.setColorAt(0, light.lighter(100 + static_cast<int>(80 * glow)));
    dome.setColorAt(1, light.darker(140));
    p.setPen(QPen(light.darker(200), 1));
    p.setBrush(dome);
    QPainterPath path;
    path.moveTo(6, 25);
    path.lineTo(6, 14);
    // The rectangle's centre row is 3 + 22/2 = 14. Starting at 180 degrees and sweeping -180
    // therefore goes clockwise from (6,14) over the top to (24,14), continuing the left side
    // without a gap.
    path.arcTo(QRectF(6, 3, 18, 22), 180, -180);
    path.lineTo(24, 25);
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(QColor(0x50, 0x50, 0x58));
    // The base is drawn after the dome, so it covers the dome's bottom edge at y 25.
    p.drawRoundedRect(QRectF(3, 25, 24, 7), 2, 2);
    frames.push_back(image);
  }
  return frames;
}

// A 51x51 button: a shaded disc with its highlight toward the upper left, then a white circular
// arrow.
QImage RefreshButton(QColor base) {
  QImage image = NewImage(51, 51);
  QPainter p(&image);
  Smooth(p);
  QRadialGradient g(18, 16, 34);
  g.setColorAt(0, base.lighter(160));
  g.setColorAt(1, base.darker(130));
  p.setPen(QPen(base.darker(200), 1.5));
  p.setBrush(g);
  p.drawEllipse(QRectF(2, 2, 47, 47));
  // A round arrow.
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree. The arc starts at 60 degrees and runs 280
  // degrees counter-clockwise, leaving an 80-degree gap at the upper right where the arrowhead
  // drawn next sits.
  p.drawArc(QRectF(13, 13, 25, 25), 60 * 16, 280 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(31, 7), QPointF(39, 17), QPointF(27, 19)}));
  return image;
}

QImage NewTag() {
  QImage image = NewImage(44, 18);
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1));
  p.setBrush(QColor(0xE8, 0x20, 0x20));
  // Radius 8 on a 17-high rectangle makes the ends almost round. The half-pixel inset keeps the
  // 1-pixel outline inside the 44x18 image.
  p.drawRoundedRect(QRectF(0.5, 0.5, 43, 17), 8, 8);
  p.setPen(Qt::white);
  p.setFont(SansFont(12));
  p.drawText(QRectF(0, 0, 44, 18), Qt::AlignCenter, "NEW");
  return image;
}

// man picks the hair colour and whether the long hair is drawn.
QImage Face(bool man) {
  QImage image = NewImage(16, 16);
  QPainter p(&image);
  Smooth(p);
  const QColor hair = man ? QColor(0x5A, 0x3A, 0x1A) : QColor(0xC8, 0x8A, 0x2A);
  // The long hair is painted first, so the face drawn next covers its middle and leaves hair
  // showing at the sides and below.
  if (!man) {
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawEllipse(QRectF(1.5, 2, 13, 14));
  }
  p.setPen(QPen(QColor(0x80, 0x50, 0x30), 0.8));
  p.setBrush(colour::kSkin);
  p.drawEllipse(QRectF(3.5, 3, 9, 11));
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  // The chord from 0 to 180 degrees is the upper half of a 10x8 ellipse, which forms a hair cap
  // over the top of the face.
  p.drawChord(QRectF(3, 1.5, 10, 8), 0, 180 * 16);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(6.3, 8), 0.8, 0.8);
  p.drawEllipse(QPointF(9.7, 8), 0.8, 0.8);
  p.setPen(QPen(QColor(0xB0, 0x30, 0x30), 0.9));
  // The arc from 200 to 340 degrees is the lower part of a 4x3 ellipse, which gives a smile.
  p.drawArc(QRectF(6, 9, 4, 3), 200 * 16, 140 * 16);
  return image;
}

// All kinds share a 28x28 plate with radius 14, which makes it fully round. Any kind other than 0,
// 1 or 2 leaves the bare plate.
QImage PlayerButton(int kind) {  // 0 play, 1 pause, 2 next
  QImage image = NewImage(30, 30);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(1, 1, 28, 28), 14, colour::kNavy);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  if (kind == 0) p.drawPolygon(QPolygonF({QPointF(11, 8), QPointF(22, 15), QPointF(11, 22)}));
  if (kind == 1) {
    p.drawRect(QRectF(10, 8, 4, 14));
    p.drawRect(QRectF(17, 8, 4, 14));
  }
  if (kind == 2) {
    // The second triangle starts at x 15, before the first one's tip at 16, so the two overlap
    // slightly.
    p.drawPolygon(QPolygonF({QPointF(8, 8), QPointF(16, 15), QPointF(8, 22)}));
    p.drawPolygon(QPolygonF({QPointF(15, 8), QPointF(23, 15), QPointF(15, 22)}));
  }
  return image;
}

// The volume picture: minus on the left, plus on the right, a speaker
// between; clicks left of 26 lower and right of 34 raise the volume.
QImage PlayerVolume() {
  QImage image = NewImage(60, 30);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(1, 1, 58, 28), 14, colour::kNavy);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  // The minus spans x 8 to 17 and the plus x 43 to 52, with its upright at 47.5 crossing at y 15.
  // The speaker sits between them at x 25 to 33.
  p.drawLine(QPointF(8, 15), QPointF(17, 15));
  p.drawLine(QPointF(43, 15), QPointF(52, 15));
  p.drawLine(QPointF(47.5, 10.5), QPointF(47.5, 19.5));
  p.setPen(Qt::NoPen);
  p.setBrush(colour::kGoldLight);
  p.drawPolygon(QPolygonF({QPointF(25, 12), QPointF(28, 12), QPointF(33, 8), QPointF(33, 22), QPointF(28, 18),
                           QPointF(25, 18)}));
  return image;
}

// Composes a 90x90 picture: the set scaled into 82x56 at y 20, an aerial from its top edge up to
// the right, and a 14-pixel lamp at (36,58) inside the set. The lamp colours match those of
// GRadioG when on and GRadioR when off.
QImage RadioSwitch(bool on) {
  QImage image = NewImage(90, 90);
  QPainter p(&image);
  RadioSet(p, QRectF(4, 20, 82, 56));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
  p.drawLine(QPointF(60, 20), QPointF(76, 4));
  p.drawImage(QPointF(36, 58), Lamp(on ? QColor(0x20, 0xD0, 0x30) : QColor(0xE0, 0x20, 0x20), 14));
  return image;
}

// step is the number of lit bars, from 0 (none) to 10 (all).
QImage VolumeScale(int step) {
  QImage image = NewImage(130, 30);
  QPainter p(&image);
  Smooth(p);
  for (int i = 0; i < 10; ++i) {
    // Bar heights are 6 + 2.2i, so 6 for the first and 25.8 for the tenth. Tops at 27 - h line
    // every bottom up at y 27. Bars advance 12.5 pixels and are 9 wide, so the last one spans
    // 115.5 to 124.5 inside the 130 width.
    const double h = 6 + 2.2 * i;
    const QRectF bar(3 + i * 12.5, 27 - h, 9, h);
    // Lit bars take hue 120 - 12i, falling from 120 to 12. Unlit bars are grey with alpha 110.
    const QColor c = i < step ? QColor::fromHsv(120 - i * 12, 220, 230) : QColor(0x90, 0x90, 0x90, 110);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawRoundedRect(bar, 2, 2);
  }
  return image;
}

QImage LogoFrame() {
  QImage image = NewImage(200, 100);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient g(0, 0, 200, 100);
  g.setColorAt(0, colour::kGoldLight);
  g.setColorAt(0.5, colour::kGold);
  g.setColorAt(1, colour::kGoldDark);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(1, 1, 198, 98), 10, 10);
  // Both rounded rectangles go into one path. Under the default odd-even fill the inner one
  // becomes a hole, so the gradient fills only a 9-pixel band.
  frame.addRoundedRect(QRectF(10, 10, 180, 80), 6, 6);
  p.setPen(QPen(colour::kGoldDark, 1));
  p.setBrush(g);
  p.drawPath(frame);
  // The window is then painted separately. The pen is still the dark gold one, so the window also
  // gets an outline.
  p.setBrush(QColor(0x10, 0x14, 0x20));
  p.drawRoundedRect(QRectF(10, 10, 180, 80), 6, 6);
  return image;
}

// A station's logo: a coloured plate with its short name.
QImage Logo(const QString& text, QColor base, QColor ink) {
  // Names longer than 8 characters get size 22, others 30; all three station texts listed below
  // are longer than 8. The text box sits 2 pixels inside the plate.
  QImage image = NewImage(176, 76);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(2, 2, 172, 72), 14, base);
  DrawOutlinedText(p, QRectF(4, 4, 168, 68), text, RoundFont(text.size() > 8 ? 22 : 30), ink, base.darker(180), 2);
  return image;
}

// A grey plate with a mast and waves in place of a station name.
QImage NoLogo() {
  QImage image = NewImage(176, 76);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(2, 2, 172, 72), 14, QColor(0x40, 0x44, 0x50));
  // Sound waves from a mast.
  p.setPen(QPen(colour::kSilver, 3, Qt::SolidLine, Qt::RoundCap));
  // The mast's two legs spread from the apex (88,30) to feet at x 78 and 98 on y 66.
  p.drawLine(QPointF(88, 30), QPointF(78, 66));
  p.drawLine(QPointF(88, 30), QPointF(98, 66));
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 3; ++i) {
    const double r = 8.0 * i;
    // Three arcs are centred on the apex with radii 8, 16 and 24. They cover 30 to 150 degrees, so
    // the waves rise above the tip.
    p.drawArc(QRectF(88 - r, 30 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
  }
  return image;
}

}  // namespace

// Adds each main-window picture to catalog under its key, as PNG or, for the animated sirens, as
// GIF.
void DrawRadioChat(Catalog& catalog) {
  AddPng(catalog, "GPolkaNw", Shelf());
  {
    // The block confines the painter. p.end() finishes the drawing before the image is passed on.
    QImage set = NewImage(150, 80);
    QPainter p(&set);
    RadioSet(p, QRectF(2, 2, 146, 76));
    p.end();
    AddPng(catalog, "GRadioA", set);
  }
  AddPng(catalog, "GRadioB", Lamp(QColor(0x80, 0x80, 0x80), 16));
  AddPng(catalog, "GRadioR", Lamp(QColor(0xE0, 0x20, 0x20), 16));
  AddPng(catalog, "GRadioG", Lamp(QColor(0x20, 0xD0, 0x30), 16));
  // Both sirens come from the same eight-frame generator and pass the same value, 90, to AddGif.
  AddGif(catalog, "GSirenaB", Siren(QColor(0x20, 0x70, 0xF0)), 90);
  AddGif(catalog, "GSirenaR", Siren(QColor(0xF0, 0x20, 0x20)), 90);
  AddPng(catalog, "AdvButR", RefreshButton(QColor(0xC0, 0x28, 0x28)));
  AddPng(catalog, "AdvButG", RefreshButton(QColor(0x28, 0xA0, 0x38)));
  AddPng(catalog, "GNew", NewTag());
  AddPng(catalog, "FaceMan16", Face(true));
  AddPng(catalog, "FaceWoman16", Face(false));
  AddPng(catalog, "MP_Play", PlayerButton(0));
  AddPng(catalog, "MP_Pause", PlayerButton(1));
  AddPng(catalog, "MP_Next", PlayerButton(2));
  AddPng(catalog, "MP_Volume", PlayerVolume());
}

PackCatalog DrawRadioPack() {
  // The pack starts with its file name and an empty picture list; every picture below goes into
  // pack.pictures.
  PackCatalog pack{"QovRadio02.dll", {}};
  AddPng(pack.pictures, "RRADIO_MAING", RadioSwitch(true));
  AddPng(pack.pictures, "RRADIO_MAINR", RadioSwitch(false));
  for (int step = 0; step <= 10; ++step)
    AddPng(pack.pictures, QString("RRADIO_VOLUME%1").arg(step, 2, 10, QChar('0')), VolumeScale(step));
  AddPng(pack.pictures, "RRADIO_RAMKA", LogoFrame());
  AddPng(pack.pictures, "RRADIO_LOGO_RADIOUN", NoLogo());
  // The logos our own station list names.
  struct LogoDraw {
    const char* name;
    const char* text;
    QColor base, ink;
  };
  // Each row pairs a picture key with the text and colours of its plate, so another station logo
  // needs only another row here.
  const LogoDraw logos[] = {
      {"RRADIO_LOGO_AVTORADIO", "AUTO radio", QColor(0xD0, 0x20, 0x20), Qt::white},
      {"RRADIO_LOGO_WORLDSERVICE", "World Service", QColor(0x20, 0x20, 0x20), Qt::white},
      {"RRADIO_LOGO_GROOVESALAD", "Groove Salad", QColor(0x40, 0x90, 0x30), QColor(0xFF, 0xF0, 0x90)},
  };
  for (const LogoDraw& l : logos) AddPng(pack.pictures, l.name, Logo(l.text, l.base, l.ink));
  return pack;
}

}  // namespace quarlo::art
