// quarlo-flags: makes the small country flags the country choice and the top
// ten rows draw.
//
//   quarlo-flags <flag_codes.tsv> <folder of large flags> <output folder>
//
// Each row of the codes table names a country's picture name and either the
// ISO code of a large flag in the folder ("<code>.png"), "stripes:" with
// three colours, or "drawn:" and the name of a flag drawn here. The large flags sit on a transparent margin with rounded
// corners; the opaque flag is cut out and scaled to kFlagWidth x kFlagHeight.
// Writes "<code>.png" per flag, index.txt (picture name, tab, file) and
// flags.qrc. Any missing or unreadable flag stops the build with a message
// naming it, so a country never loses its flag unnoticed.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

#include "resources/pictures/pictures.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "quarlo-flags: %s\n", qPrintable(message));
  return 1;
}

// The smallest rectangle holding every mostly opaque pixel.
QRect OpaqueBox(const QImage& image) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) < 200) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage SmallFlag(const QImage& large) {
  const QImage argb = large.convertToFormat(QImage::Format_ARGB32);
  const QRect box = OpaqueBox(argb);
  if (box.isEmpty()) return {};
  // The package's rounded corners would leave see-through specks at this size:
  // a small inset keeps only the flag itself.
  const int inset = std::max(1, box.height() / 40);
  const QImage flag = argb.copy(box.adjusted(inset, inset, -inset, -inset));
  return flag.scaled(quarlo::kFlagWidth, quarlo::kFlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

QImage StripedFlag(const QString& colours) {
  const QStringList bands = colours.split(',');
  if (bands.size() != 3) return {};
  QImage image(quarlo::kFlagWidth, quarlo::kFlagHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int i = 0; i < 3; ++i) {
    const QColor colour(QLatin1Char('#') + bands[i].trimmed());
    if (!colour.isValid()) return {};
    const int top = quarlo::kFlagHeight * i / 3;
    const int bottom = quarlo::kFlagHeight * (i + 1) / 3;
    painter.fillRect(0, top, quarlo::kFlagWidth, bottom - top, colour);
  }
  return image;
}

// The package's picture for the US Virgin Islands is the British Virgin
// Islands' flag, so that one is drawn here: a white field with the yellow
// eagle holding the striped shield between a blue "V" and "I". Drawn large
// and scaled down like the others so the small one keeps its shape.
QImage VirginIslandsFlag() {
  constexpr int kScale = 8;
  QImage large(quarlo::kFlagWidth * kScale, quarlo::kFlagHeight * kScale, QImage::Format_RGB32);
  large.fill(Qt::white);
  QPainter p(&large);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor yellow(0xf0, 0xc8, 0x10), blue(0x16, 0x2e, 0x8c), red(0xc8, 0x10, 0x2e);
  const double w = large.width(), h = large.height();
  // The wings and body.
  p.setPen(Qt::NoPen);
  p.setBrush(yellow);
  p.drawEllipse(QRectF(w * 0.25, h * 0.22, w * 0.5, h * 0.42));
  p.drawEllipse(QRectF(w * 0.44, h * 0.1, w * 0.12, h * 0.18));
  // The shield: a blue chief over red and white stripes.
  const QRectF shield(w * 0.42, h * 0.32, w * 0.16, h * 0.34);
  p.setBrush(Qt::white);
  p.drawRect(shield);
  p.setBrush(red);
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(shield.left() + shield.width() * (0.1 + 0.3 * i), shield.top() + shield.height() * 0.3,
                      shield.width() * 0.15, shield.height() * 0.7));
  p.setBrush(blue);
  p.drawRect(QRectF(shield.left(), shield.top(), shield.width(), shield.height() * 0.3));
  // "V" and "I".
  p.setPen(QPen(blue, w * 0.07));
  p.drawPolyline(QPolygonF({QPointF(w * 0.07, h * 0.3), QPointF(w * 0.13, h * 0.7), QPointF(w * 0.19, h * 0.3)}));
  p.drawLine(QPointF(w * 0.87, h * 0.3), QPointF(w * 0.87, h * 0.7));
  p.end();
  return large.scaled(quarlo::kFlagWidth, quarlo::kFlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: quarlo-flags <flag_codes.tsv> <flag folder> <output folder>");
  const QString tablePath = QString::fromLocal8Bit(argv[1]);
  const QDir source(QString::fromLocal8Bit(argv[2]));
  const QDir out(QString::fromLocal8Bit(argv[3]));
  if (!QDir().mkpath(out.path())) return Fail("cannot make " + out.path());

  QFile table(tablePath);
  if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) return Fail("cannot read " + tablePath);

  QString index;
  QString qrc = "<RCC>\n<qresource prefix=\"/flags\">\n<file>index.txt</file>\n";
  QStringList written;
  int lineNumber = 0;
  while (!table.atEnd()) {
    ++lineNumber;
    const QString line = QString::fromUtf8(table.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split('\t');
    const QString where = QStringLiteral("%1:%2").arg(tablePath).arg(lineNumber);
    if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty())
      return Fail(where + ": expected a picture name, a tab and a flag");
    const QString& picture = fields[0];
    const QString& flag = fields[1];

    QImage small;
    QString file;
    if (flag == "drawn:virgin_islands") {
      small = VirginIslandsFlag();
      file = "virgin_islands.png";
    } else if (flag.startsWith("stripes:")) {
      small = StripedFlag(flag.mid(8));
      file = "stripes_" + QString::number(written.size()) + ".png";
      if (small.isNull()) return Fail(where + ": three colours such as 003893,ffffff,de0000 expected");
    } else {
      const QString large = source.filePath(flag.toLower() + ".png");
      if (!QFile::exists(large))
        return Fail(where + ": no flag " + large + " (tools/install-deps.sh installs iso-flags-png-320x240)");
      small = SmallFlag(QImage(large));
      file = flag.toLower() + ".png";
      if (small.isNull()) return Fail(where + ": cannot read " + large);
    }
    if (!written.contains(file)) {
      QSaveFile png(out.filePath(file));
      if (!png.open(QIODevice::WriteOnly) || !small.save(&png, "PNG") || !png.commit())
        return Fail("cannot write " + out.filePath(file));
      written.append(file);
      qrc += "<file>" + file + "</file>\n";
    }
    index += picture + '\t' + file + '\n';
  }
  qrc += "</qresource>\n</RCC>\n";

  for (const auto& [name, text] : {std::pair{QStringLiteral("index.txt"), index}, std::pair{QStringLiteral("flags.qrc"), qrc}}) {
    QSaveFile f(out.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
      return Fail("cannot write " + out.filePath(name));
  }
  return 0;
}
