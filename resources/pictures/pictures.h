// The program's own pictures: card faces and backs, suit symbols, the table
// background, plates, frames, icons, menu and intro art and cursors, and
// the small country flags.
//
// All but the flags are drawn by the quarlo-art generator at build time; the
// flags are cut out of the public-domain flag pictures of the Debian package
// iso-flags-png-320x240 and scaled down at build time (flags/). Both are
// compiled into this library as Qt resources. Names are the ones the table
// and menu code composes ("Ch09", "Ob01MoRB", "FonG", "Russia"); lookups
// ignore case, as resource names always have.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

namespace quarlo {

// The picture under that name, or a null image when there is none. For an
// animation this is its first frame.
QImage BuiltInPicture(const QString& name);

bool HasBuiltInPicture(const QString& name);

// Every picture name, spelled as the generator names it, sorted.
QStringList BuiltInPictureNames();

// The Qt resource path of the picture's file (":/pictures/..."), for readers
// that need the whole file, such as QMovie for the animated GIFs; empty when
// there is no such picture.
QString BuiltInPicturePath(const QString& name);

// The small country flags are named by the country's picture name
// ("Russia", "Bosnia_Herz."; see resources/countries.h) and are this size.
inline constexpr int kFlagWidth = 16;
inline constexpr int kFlagHeight = 11;

// The custom cursors are 32 x 32 pictures; this is the pixel that points.
struct CursorHotspot {
  std::string_view name;
  int x;
  int y;
};

inline constexpr int kCursorSize = 32;

inline constexpr std::array<CursorHotspot, 4> kCursorHotspots = {{
    {"CURARROW", 1, 1},
    {"CURHAND", 11, 1},
    {"CURWAIT", 16, 16},
    {"CUREDIT", 16, 16},
}};

// The hand, wait and edit cursors also move: "CURHANDAni", "CURWAITAni" and
// "CUREDITAni" hold their frames side by side, frame 0 the still cursor.
inline constexpr int kAnimatedCursorFrames = 8;

// The hotspot of a custom cursor (case-insensitive), or nothing for a name
// that is not one.
std::optional<QPoint> BuiltInCursorHotspot(const QString& name);

}  // namespace quarlo
