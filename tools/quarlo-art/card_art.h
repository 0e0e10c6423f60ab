// Card pieces that other families reuse (the intro and menu show cards).
#pragma once

#include "tools/quarlo-art/art.h"

namespace quarlo::art {

enum class CourtKind { Jack, Queen, King };

// Picture stem of a card: suit 0..3 in suit order, rank 0..5 from nine to ace.
QString CardStem(int suitIndex, int rankIndex);

// A face of the large set (146 x 198), for pictures that show cards.
QImage LargeCardFace(int suitIndex, int rankIndex);

// One half of a court figure inside `half`; `detailed` adds the face.
// `garment` and `trim` colour the robe and its second colour; invalid ones
// give the built-in red or navy by suit.
void DrawCourtHalf(QPainter& p, const QRectF& half, CourtKind kind, Suit suit, double line,
                   bool detailed, QColor garment = {}, QColor trim = {});

// How a deck of the packs differs from the built-in one.
struct DeckStyle {
  std::array<QColor, 4> suits = {colour::kSuitRed, colour::kSuitRed, colour::kSuitBlack, colour::kSuitBlack};
  QColor paper = colour::kPaper;
  QColor courtLight{0xFD, 0xF3, 0xD6};
  QColor courtDark{0xF6, 0xE2, 0xB0};
  bool serif = false;        // serif indices
  double indexScale = 1.0;   // 1.45 for the large-index deck
  // What sets the decks of the packs apart beyond their colours.
  enum class Ground { Gradient, Stripes, Dots, Checks, Glow };     // behind the court figures
  enum class Ace { Ring, Rays, Wreath, Lozenge, Star };            // around the ace's pip
  Ground ground = Ground::Gradient;
  Ace ace = Ace::Ring;
  QColor accent{0xE0, 0xA8, 0x22};  // the ace's ornament
  QColor garment, trim;             // the court robes; invalid: red or navy by suit
  bool shadedPips = false;          // pips with a light-to-dark sheen and a rim
};

// A face of a pack deck: 69 x 94 in the small size; in the large size 146
// wide for wide decks and 126 for narrow ones, 198 high.
QImage DeckFace(const DeckStyle& style, int suitIndex, int rankIndex, bool large, bool narrow);

// Back pattern 0..6 of the built-in set, or 7 chessboard, 8 scales, 9 folk
// bands, at any size; ownBorder draws the rounded border of the larger sizes.
inline constexpr int kBackPatterns = 10;
QImage PatternBack(int pattern, int width, int height, bool ownBorder);

// A round gold-rimmed medallion with a glyph in the middle of a back.
void DrawBackMedallion(QImage& back, const QString& glyph);

// A suit symbol of size x size on a transparent ground.
QImage SuitSymbol(Suit suit, int size);

}  // namespace quarlo::art
