// How an auxiliary window is dressed: the design the settings ask for with
// the graphics library's pictures, or the grey design it falls back to when
// the library or a picture is missing. The window draws what it is given;
// the pictures are read here, once per opening.
#pragma once

#include <QColor>
#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QMovie>
#include <QImage>
#include <QString>
#include <QWidget>

#include <filesystem>

#include "records/settings.h"
#include "ui/themed_button.h"

namespace quarlo {

enum class AuxLook { Purple, Concise, Aristocratic, Ribbon };

// The pictures one window asks for. A language-coded name is tried with the
// language's picture code first and then bare, so a pack may hold either.
struct DressNames {
  const char* background;  // Purple: window background ("JPEG")
  const char* title;       // Purple: title picture, language-coded; empty for none
  const char* header;      // "Gray concise": header picture, language-coded
  const char* ribbon;      // "Gray with red ribbons": the program's own strip
  const char* ribbonTitle; // ... and the library's title over it, language-coded
  bool emblems = false;    // Purple: the mode emblems "GifA" ... "GifG" too
};

inline constexpr DressNames kGeneralScoreDress = {"GFormCount", "", "CountInfo", "GLenta200x100", "GFormCountL", true};
inline constexpr DressNames kEndOfCycleDress = {"GFormEndG", "GFormEndG", "EndGame", "GLenta380x120", "GFormEndG",
                                                true};
inline constexpr DressNames kHistoryDress = {"GFormHistory", "GFormHistory", "History", "GLenta380x120",
                                             "GFormHistory"};
inline constexpr DressNames kWelcomeDress = {"GFormPw", "", "Pw", "GLenta280x090", "GFormPwL"};

struct WindowDress {
  AuxLook look = AuxLook::Aristocratic;
  QImage background;  // Purple
  // The Purple title, the concise header or the ribbon's title; null when
  // there is none (the ribbon then carries the window's title as text).
  QImage title;
  QString ribbon;  // built-in strip name for the ribbon look
  QHash<QString, QByteArray> animations;  // Purple: GIF files by name
  // A concise header was asked for and could not be had: the window came
  // out grey and tells the player which file is missing.
  bool graphicsMissing = false;
};

// Reads the pictures the settings' design needs from the graphics library
// beside the program (or one folder up).
WindowDress DressWindow(const std::filesystem::path& programDir, const Settings& settings, const DressNames& names);

// The suit dialog takes the design's dress whenever the graphics library
// can give its background, whatever the auxiliary design: "GFormMastDeb"
// with the title "GFormMast" + language code.
WindowDress DressSuitDialog(const std::filesystem::path& programDir, const Settings& settings);

// An animation by name, scaled to fit `box` with its shape kept: the
// dress's own (the graphics library's) when it has one, else the program's;
// nullptr when neither exists. It stands on its first frame.
QMovie* NewDressMovie(const QString& name, const WindowDress& dress, const QSize& box, QObject* parent);

// The Purple design's light text on its dark pictures.
inline const QColor kPurpleText{0xFF, 0xE0, 0x7A};
inline const QColor kPurpleValue{0x9C, 0xF5, 0x9C};
inline const QColor kPurpleAlarm{0xFF, 0x70, 0x70};

// The whole window on the Purple background, its labels in the light text
// colour.
void PaintPurpleWindow(QDialog* dialog, const QImage& background);

// The themed button of a dressed window: the grey designs' dark red with
// white text, or the Purple design's card scheme with its text colour.
ThemedButton* MakeDressedButton(QWidget* parent, const QString& text, const Settings& settings,
                                const WindowDress& dress, const QRect& geometry, int pixelHeight = 18);

// The header band of a window in any look but Purple-without-title: the
// grey strip with `title`, the concise picture, or the ribbon with its
// title picture (or `title` when the library has none). In the Purple
// design it draws the title picture, if any, over the window's background.
class DressHeader : public QWidget {
 public:
  DressHeader(const WindowDress& dress, const QString& aristocraticStrip, const QString& title, const QFont& font,
              QWidget* parent);
  AuxLook Look() const { return look_; }
  const QString& Title() const { return title_; }
  // Where the title is written as text and in which font; an empty room
  // when the header shows a title picture instead.
  QRect TitleRoom() const;
  QFont TitleFont() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  AuxLook look_;
  QImage strip_;
  QImage picture_;
  QString title_;
};

// Shows the missing-file notice for the graphics library over `window` once
// it is on screen, when its dress asks for that.
void NoticeMissingGraphicsOnShow(QDialog* window, const Settings& settings, const WindowDress& dress);

}  // namespace quarlo
