/*
 * Maps a design's font family to one installed on this machine and builds pixel-sized fonts from
 * it, shrinking a font where a text runs too wide. Each family's answer is cached behind a mutex.
 */
#include "ui/design_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace quarlo {

namespace {

QString LookUpFamily(const std::string& family) {
  const QString wanted = QString::fromStdString(family);
  const QStringList families = QFontDatabase::families();
  auto has = [&](const QString& f) { return families.contains(f, Qt::CaseInsensitive); };
  // The look-alike is tried before the exact name, so it wins even where the named family is
  // installed.
  if (wanted.compare("Comic Sans MS", Qt::CaseInsensitive) == 0 && has("Comic Neue")) return "Comic Neue";
  // Matching is case-insensitive, but the name comes back as the design spelled it.
  if (has(wanted)) return wanted;
  // A name containing Courier, Fixed or Mono gets a fixed-width fallback.
  const bool fixed = wanted.contains("Courier", Qt::CaseInsensitive) || wanted.contains("Fixed", Qt::CaseInsensitive) ||
                     wanted.contains("Mono", Qt::CaseInsensitive);
  static const QStringList kFixed = {"DejaVu Sans Mono", "Liberation Mono", "Monospace"};
  static const QStringList kProportional = {"Comic Neue", "DejaVu Sans", "Liberation Sans"};
  for (const QString& f : fixed ? kFixed : kProportional)
    if (has(f)) return f;
  // A proportional family with no fallback installed gets an empty name, and DesignFont then keeps
  // QFont's default family.
  return fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : QString();
}

// Asking the font database for its families builds a list of every font on
// the machine; the animated screens ask many times a second, so each answer
// is kept for the run.
QString InstalledFamily(const std::string& family) {
  static QMutex lock;
  static QHash<QString, QString> known;
  const QString key = QString::fromStdString(family);
  QMutexLocker locked(&lock);
  // Empty results are cached too, so a missing family is looked up only once.
  if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
  const QString found = LookUpFamily(family);
  known.insert(key, found);
  return found;
}

}  // namespace

QFont DesignFont(const std::string& family, int pixelHeight, bool bold) {
  QFont font;
  const QString f = InstalledFamily(family);
  if (!f.isEmpty()) font.setFamily(f);
  font.setPixelSize(std::max(pixelHeight, 1));
  font.setBold(bold);
  // Unlike the family lookup, this test is case-sensitive and leaves out "Mono".
  if (family.find("Courier") != std::string::npos || family.find("Fixed") != std::string::npos)
    font.setStyleHint(QFont::TypeWriter);
  return font;
}

// pixelSize is -1 for a font set in points, so QFontInfo supplies the size it resolves to.
int PixelSizeOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

QFont FittedFont(QFont font, const QString& text, int width, int floorPixels) {
  int px = PixelSizeOf(font);
  // One pixel at a time: a 14-pixel text 120 wide for a width of 100 steps down until it fits, or
  // stops at floorPixels however wide it still is.
  while (px > floorPixels && QFontMetrics(font).horizontalAdvance(text) > width) {
    --px;
    font.setPixelSize(px);
  }
  return font;
}

}  // namespace quarlo
