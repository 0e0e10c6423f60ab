/*
 * Maps every table position, designed for a 760 x 500 client area, onto the window size chosen by
 * the window size mode. ScaleForMode yields the client size and three factors, horizontal,
 * vertical and card. PlaceControl and the rectangle helpers apply those factors, and RoundEven
 * does every rounding. ComputeHandPositions lays out the cards of a hand. CardAtPosition reads
 * those same positions back to find the card under a click.
 */
#include "ui/layout.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace quarlo {

int RoundEven(double v) {
  // nearbyint rounds in the current mode, which is to-nearest-even unless
  // someone changed it; say so explicitly.
  const int saved = std::fegetround();
  // Forces round-to-nearest so that nearbyint breaks ties to even (2.5 gives 2, 3.5 gives 4), then
  // restores the caller's rounding mode.
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(saved);
  return static_cast<int>(r);
}

Scale ScaleForMode(int mode, int fullScreenWidth, int fullScreenHeight) {
  Scale s;
  s.mode = mode;
  double k = 1.0;
  int w = 760, h = 500;
  switch (mode) {
    case 2:
      // Full screen scales x and y separately; max keeps a zero or negative size at 1. The card
      // factor takes the smaller of the two so cards keep their shape.
      s.clientWidth = std::max(fullScreenWidth, 1);
      s.clientHeight = std::max(fullScreenHeight, 1);
      s.x = s.clientWidth / 760.0;
      s.y = s.clientHeight / 500.0;
      s.card = std::min(s.x, s.y);
      return s;
    case 3: k = 1.3; w = 990; h = 650; break;
    case 4: k = 1.7; w = 1290; h = 850; break;
    case 5: k = 2.0; w = 1520; h = 1000; break;
    // Any unknown mode falls back to mode 1: factor 1 at 760 x 500.
    default: s.mode = 1; break;
  }
  s.x = s.y = s.card = k;
  s.clientWidth = w;
  s.clientHeight = h;
  return s;
}

Rect PlaceControl(const Scale& s, Rect d) {
  // The control is scaled by the card factor and shifted by half the gap between the x and card
  // factors, so it stays centred in its x-scaled box. For x=1.5, card=1.2 and a hand at left 170,
  // width 420: left = 255 + 63 = 318, width 504.
  return {RoundEven(s.x * d.left) + RoundEven((s.x - s.card) * d.width / 2),
          RoundEven(s.y * d.top) + RoundEven((s.y - s.card) * d.height / 2), RoundEven(s.card * d.width),
          RoundEven(s.card * d.height)};
}

CardCell CardCellFor(double k, bool wide) {
  CardCell c;
  // Below factor 1.3 the default 71 x 96 small cell stays. At 1.3 a narrow deck gets 79 x 125;
  // from 2.0 the fixed large cells replace the scaled ones.
  if (k >= 1.3) c = {RoundEven((wide ? 71 : 61) * k), RoundEven(96 * k), PictureSet::Scaled};
  if (k >= 2.0) c = {wide ? 146 : 126, 198, PictureSet::Large};
  return c;
}

int NarrowShift(bool wide, int mode) { return wide || mode == 1 ? 0 : 5; }

Point TrickSlotDesign(int player, int narrowShift) {
  return player == 1 ? Point{187 + narrowShift, 10} : Point{102 + narrowShift, 84};
}

Rect HandRect(const Scale& s, int player, const CardCell& cell) {
  Rect r = PlaceControl(s, kHandDesign[static_cast<std::size_t>(player)]);
  r.width = RoundEven(s.card * 420);
  r.height = cell.height;
  return r;
}

Rect StatusRect(const Scale& s, const CardCell& cell) {
  const Rect hand = HandRect(s, 2, cell);
  // max(0, ...) gives an empty strip when the hand reaches the client's bottom edge.
  return {hand.left, hand.Bottom(), hand.width, std::max(0, s.clientHeight - hand.Bottom())};
}

Rect ActionButtonRect(const Scale& s, int button) {
  // Button 7 sits at 300*y; any other button sits one button height (30*y) lower.
  const int top = button == 7 ? RoundEven(300 * s.y) : RoundEven(300 * s.y + 30 * s.y);
  return {RoundEven(570 * s.x), top, RoundEven(180 * s.x), RoundEven(30 * s.card)};
}

std::vector<int> ComputeHandPositions(int left, int right, int n, int cardWidth) {
  std::vector<int> xs;
  if (n <= 0) return xs;
  // Each card takes its width plus a 3-pixel gap.
  const int step = cardWidth + 3;
  const int w = right - left;
  if (static_cast<double>(w) / n < step && n > 1) {
    // Cards that do not fit overlap so that the last one ends near the right edge. For left 0,
    // right 420, ten cards of width 71: step 74, d = trunc(346/9) = 38.
    const int d = static_cast<int>(std::trunc(static_cast<double>(w - step) / (n - 1)));
    for (int i = 0; i < n; ++i) xs.push_back(left + i * d);
  } else {
    const int mid = left + RoundEven(w / 2.0);
    // Cards that fit are centred. With three cards in 0..420: mid 210, positions 99, 173, 247.
    for (int i = 0; i < n; ++i) xs.push_back(RoundEven(mid - n * step / 2.0 + i * step));
  }
  return xs;
}

int CardAtPosition(const std::vector<int>& xs, int x, int cardWidth) {
  const int n = static_cast<int>(xs.size());
  for (int i = 0; i < n; ++i) {
    // An overlapped card is hit only up to the pixel before the next card starts; the last card
    // counts over its full width.
    const int end = i + 1 < n ? xs[static_cast<std::size_t>(i) + 1] - 1 : xs[static_cast<std::size_t>(i)] + cardWidth - 1;
    if (x >= xs[static_cast<std::size_t>(i)] && x <= end) return i + 1;
  }
  return 0;
}

std::vector<int> PackBackRows(int left) {
  // Nineteen or more cards, or one or none, show no sideways backs. Otherwise each threshold adds
  // a row 3 pixels higher: ten cards give 45, 42, 39, 36.
  if (left >= 19 || left <= 1) return {};
  if (left >= 16) return {45, 42, 39, 36, 33, 30};
  if (left >= 13) return {45, 42, 39, 36, 33};
  if (left >= 9) return {45, 42, 39, 36};
  if (left >= 6) return {45, 42, 39};
  if (left >= 3) return {45, 42};
  return {45};
}

}  // namespace quarlo
