#include "table/menu_calendar.h"

#include <QFontMetrics>
#include <QPainter>

#include "resources/packs/library_search.h"
#include "resources/packs/pack_images.h"
#include "ui/design_font.h"
#include "ui/win_color.h"

namespace quarlo {

namespace {

// Pictures of the calendar pack are PNG raw data; a pack made with bitmap
// resources serves as well.
QImage PackPicture(const packs::ResourceFile& pack, const std::string& name) {
  const QString n = QString::fromStdString(name);
  QImage image = packs::PngResource(pack, n);
  if (image.isNull()) image = packs::BitmapResource(pack, n);
  return image;
}

QImage BlankCard(const QImage& base) {
  QImage card(kCalendarCardWidth, kCalendarCardHeight, QImage::Format_ARGB32_Premultiplied);
  // Without its background a card is still a white card, so that its
  // text stays readable.
  card.fill(base.isNull() ? Qt::white : Qt::transparent);
  if (!base.isNull()) {
    QPainter p(&card);
    p.drawImage(card.rect(), base);
  }
  return card;
}

// Text centred across the card's width with its top at y.
void CentredText(QPainter& p, const QString& text, const QFont& font, int y) {
  p.setFont(font);
  const QFontMetrics fm(font);
  const int x = (kCalendarCardWidth - fm.horizontalAdvance(text)) / 2;
  p.drawText(x, y + fm.ascent(), text);
}

// Point sizes of the design at the screen's 96 dots per inch.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QString Utf8Text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

CalendarCards BuildCalendar(const std::filesystem::path& programDir, const CivilDate& today, LanguageIndex language) {
  CalendarCards cards;
  cards.date = today;
  const auto pack = packs::OpenLibrary(programDir, kCalendarPackFile);
  if (!pack.ok()) return cards;
  cards.loaded = true;
  const CalendarDay day = DescribeDay(today, language);
  const QImage base = PackPicture(*pack, "R_BASE");

  // Card 1: the day, the month and the zodiac sign.
  QImage date = BlankCard(base);
  {
    QPainter p(&date);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(WinColor(day.sunday ? 0x0000FF : 0x000000));
    CentredText(p, QString::number(today.day), DesignFont("Comic Sans MS", PointsToPixels(12), false), 22);
    const QString month = Utf8Text(day.monthName);
    p.setPen(WinColor(0x000000));
    CentredText(p, month, DesignFont("Comic Sans MS", PointsToPixels(month.size() > 8 ? 7 : 8), false), 42);
    const QImage sign = PackPicture(*pack, day.cards[0].picture);
    if (!sign.isNull()) p.drawImage(17, 65, sign);
  }
  cards.images.push_back(date);
  cards.hints.push_back(Utf8Text(day.cards[0].hint));

  // Card 2 and the holidays: a picture on the background.
  for (std::size_t i = 1; i < day.cards.size(); ++i) {
    QImage card = BlankCard(base);
    const QImage picture = PackPicture(*pack, day.cards[i].picture);
    if (!picture.isNull()) {
      QPainter p(&card);
      p.drawImage(3, 27, picture);
    }
    cards.images.push_back(card);
    cards.hints.push_back(Utf8Text(day.cards[i].hint));
  }
  return cards;
}

}  // namespace quarlo
