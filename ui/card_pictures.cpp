/*
 * Keeps one cache of card pictures drawn at the current cell size: faces and backs from a pack
 * deck or the built-in pictures, the table background, and named pictures scaled to a requested
 * size. SetCell and SetPacks clear the whole cache whenever the cell, mode, deck or background
 * changes, so the cache holds nothing drawn for earlier settings. Face and Back fetch a source
 * picture and pass it through MakeCell, which outlines it for the small set or rounds its corners
 * for the others. Background, SuitSymbol and Named store pictures as found or plainly resampled.
 */
#include "ui/card_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "resources/pictures/pictures.h"

namespace quarlo {

QString CardStem(CardCode code) { return QString::fromStdString(PictureStem(code)); }

void CardPictures::SetCell(const CardCell& cell, int mode) {
  // The early return also needs a non-empty cache, so a call with the same cell and mode on an
  // empty cache still stores them; any real change drops every cached picture, since each was
  // drawn for the old cell.
  if (cell.width == cell_.width && cell.height == cell_.height && cell.set == cell_.set && mode == mode_ &&
      !cache_.isEmpty())
    return;
  cell_ = cell;
  mode_ = mode;
  cache_.clear();
}

void CardPictures::SetPacks(std::shared_ptr<const DeckPictures> deck, const QImage& background) {
  // Backgrounds are compared by cacheKey, so an equal-looking image from another source still
  // counts as a change and empties the cache.
  if (deck == deck_ && background.cacheKey() == background_.cacheKey()) return;
  deck_ = std::move(deck);
  background_ = background;
  cache_.clear();
}

QImage CardPictures::MakeCell(const QImage& picture, bool sideways) const {
  // A sideways card swaps the cell's width and height, so a back laid across is drawn height wide
  // and width tall.
  const int w = sideways ? cell_.height : cell_.width;
  const int h = sideways ? cell_.width : cell_.height;
  QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  if (cell_.set == PictureSet::Small) {
    // A one-pixel outline with cut corners around the picture.
    p.setPen(Qt::black);
    // The four lines stop two pixels short of each end, leaving the corners cut; the picture then
    // fills the inside, one pixel in from every edge.
    p.drawLine(2, 0, w - 3, 0);
    p.drawLine(2, h - 1, w - 3, h - 1);
    p.drawLine(0, 2, 0, h - 3);
    p.drawLine(w - 1, 2, w - 1, h - 3);
    p.drawImage(QRect(1, 1, w - 2, h - 2), picture);
  } else {
    // Resampled to the cell, with rounded corners the table shows through.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    // The corner radius grows with the cell height: a cell 96 pixels high passes 8 to RoundEven,
    // and the result is halved.
    const double r = RoundEven(8 * cell_.height / 96.0) / 2.0;
    clip.addRoundedRect(QRectF(0, 0, w, h), r, r);
    p.setClipPath(clip);
    p.drawImage(QRect(0, 0, w, h), picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return out;
}

const QImage& CardPictures::Face(CardCode code) {
  const QString key = "face:" + CardStem(code);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    const QString stem = CardStem(code);
    QImage picture = deck_ ? deck_->faces.value(stem) : QImage();
    // Built-in faces of the larger sets carry a "B" after the stem; the small set uses the stem
    // alone.
    if (picture.isNull()) picture = BuiltInPicture(cell_.set == PictureSet::Small ? stem : stem + "B");
    // A missing picture is cached as a null image, so it is not looked up again until the cache is
    // cleared.
    it = cache_.insert(key, picture.isNull() ? QImage() : MakeCell(picture, false));
  }
  return *it;
}

const QImage& CardPictures::Back(int back, bool sideways) {
  static const char* kNames[] = {"", "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};
  if (deck_ && !deck_->backs.isEmpty()) {
    // Back numbers outside the deck's range are pulled to its first or last back.
    back = std::clamp(back, 1, deck_->backCount);
    const QString name = QString::fromStdString(BackName(back, sideways));
    const QString key = "pack:" + name;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      const QImage picture = deck_->backs.value(name);
      it = cache_.insert(key, picture.isNull() ? QImage() : MakeCell(picture, sideways));
    }
    return *it;
  }
  back = std::clamp(back, 1, 7);
  // Numbers clamp to 1..7, so kNames[0] is never used; "R" marks the sideways picture and "B" the
  // larger sets, e.g. back 3 sideways in a larger set becomes the third name plus "RB".
  const QString name = QString(kNames[back]) + (sideways ? "R" : "") + (cell_.set == PictureSet::Small ? "" : "B");
  auto it = cache_.find(name);
  if (it == cache_.end()) {
    const QImage picture = BuiltInPicture(name);
    it = cache_.insert(name, picture.isNull() ? QImage() : MakeCell(picture, sideways));
  }
  return *it;
}

QImage CardPictures::Background(int w, int h) {
  // Without a pack background the built-in one is drawn, its "B" variant outside mode 1, scaled
  // through Named.
  if (background_.isNull()) return Named(mode_ == 1 ? "FonG" : "FonGB", w, h);
  const QString key = QString("background@%1x%2").arg(w).arg(h);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    // A background already at w x h is stored as is; any other size is stretched without keeping
    // the aspect ratio.
    it = cache_.insert(key, background_.size() == QSize(w, h)
                                ? background_
                                : background_.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return *it;
}

QImage CardPictures::SuitSymbol(Suit suit, bool large) {
  const int index = suit == kHearts ? 0 : suit == kDiamonds ? 1 : suit == kClubs ? 2 : suit == kSpades ? 3 : -1;
  if (index < 0) return {};
  if (deck_) {
    const QImage& own = large ? deck_->largeSymbols[static_cast<std::size_t>(index)]
                              : deck_->symbols[static_cast<std::size_t>(index)];
    // A deck symbol is used only when present; a null one falls through to the built-in picture of
    // that suit.
    if (!own.isNull()) return own;
  }
  static const char* kNames[] = {"Cher", "Bubi", "Kres", "Piki"};
  return Named(QString(kNames[index]) + (large ? "B" : ""));
}

QImage CardPictures::Named(const QString& name) {
  auto it = cache_.find(name);
  if (it == cache_.end()) it = cache_.insert(name, BuiltInPicture(name));
  return *it;
}

QImage CardPictures::Named(const QString& name, int w, int h) {
  const QString key = QString("%1@%2x%3").arg(name).arg(w).arg(h);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    const QImage picture = Named(name);
    // Null pictures and pictures already at w x h are kept unscaled; every other size gets its own
    // "name@WxH" entry.
    it = cache_.insert(key, picture.isNull() || (picture.width() == w && picture.height() == h)
                                ? picture
                                : picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return *it;
}

}  // namespace quarlo
