// Card faces, backs and named pictures at the sizes the table draws them,
// resampled once per size and kept.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

#include "engine/cards.h"
#include "ui/layout.h"
#include "ui/pack_pictures.h"

namespace quarlo {

// "Ch09", "Pi5A": the picture stem of a card.
QString CardStem(CardCode code);

class CardPictures {
 public:
  void SetCell(const CardCell& cell, int mode);
  const CardCell& Cell() const { return cell_; }

  // The deck, backs and background read from the packs; without them (or
  // for what they leave empty) the program's own pictures are drawn.
  void SetPacks(std::shared_ptr<const DeckPictures> deck, const QImage& background);
  // Whether the deck in use has wide cards.
  bool Wide() const { return !deck_ || deck_->choice.wide; }

  // The face drawn into a card cell (the outline and the cut corners of the
  // small set, the rounded corners of the larger ones included).
  const QImage& Face(CardCode code);
  const QImage& Back(int back, bool sideways);
  // The table background stretched to w x h.
  QImage Background(int w, int h);
  // The small suit symbols keep their clear colour 0xC0C0C0; large ones are
  // drawn as they are.
  QImage SuitSymbol(Suit suit, bool large);
  // A named picture at its own size, or resampled to w x h.
  QImage Named(const QString& name);
  QImage Named(const QString& name, int w, int h);
  // The suffix of the larger window sizes: "" at 760 x 500, else "B".
  QString Big() const { return mode_ == 1 ? QString() : QStringLiteral("B"); }

 private:
  QImage MakeCell(const QImage& picture, bool sideways) const;

  CardCell cell_;
  int mode_ = 1;
  QHash<QString, QImage> cache_;
  std::shared_ptr<const DeckPictures> deck_;
  QImage background_;
};

}  // namespace quarlo
