// Settings for the pack tests: a deck, a back set and a window size.
#pragma once

#include <cstdint>

#include "records/settings.h"

namespace quarlo::test {

inline Settings DeckSettings(int deck, int backSet, int windowMode) {
  Settings s;
  s.cardFaceSet = deck;
  s.deckIndex = static_cast<std::uint8_t>(backSet);
  s.windowSizeMode = static_cast<std::uint8_t>(windowMode);
  return s;
}

}  // namespace quarlo::test
