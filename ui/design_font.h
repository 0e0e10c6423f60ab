// Fonts named by the design, mapped to what this machine has.
#pragma once

#include <QFont>
#include <string>

namespace quarlo {

// "Comic Sans MS" becomes its look-alike "Comic Neue"; a family that is not
// installed falls back to a close installed one, never to nothing.
QFont DesignFont(const std::string& family, int pixelHeight, bool bold);

// The smallest pixel size a caption, title or label is drawn at and still
// read without effort, in every script the word tables use.
inline constexpr int kLegiblePixels = 10;

// `font` at its own size, or a smaller size when `text` would run wider than
// `width` pixels on one line. It goes no lower than `floorPixels`; a text
// that needs less is a text too long for its place.
QFont FittedFont(QFont font, const QString& text, int width, int floorPixels = 6);

// The pixel size a font draws at, whether it was set in pixels or points.
int PixelSizeOf(const QFont& font);

}  // namespace quarlo
