// What the dialog windows share: typed text for the club and history files,
// the themed buttons of the grey window designs, the header strip with its
// title, and the fixed-size window frame.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <string_view>

#include "records/settings.h"
#include "resources/words.h"
#include "ui/screen_text.h"
#include "ui/themed_button.h"

namespace quarlo {

// The caption of the closing button of every small window; it reads the same
// in every language.
inline constexpr std::string_view kOkCaption = "Ok";

// Typed text as Windows-1251 bytes for the records.
std::string ToCp1251(const QString& text);

// A built-in picture fitted into `size`; a null pixmap when there is none.
QPixmap FittedPicture(const QString& name, const QSize& size);

// A themed button of the grey designs: dark red, white text, the "new" look
// when the settings ask for it, the large font at `pixelHeight`.
ThemedButton* MakeDialogButton(QWidget* parent, const QString& text, const Settings& settings, const QRect& geometry,
                               int pixelHeight = 18);

// A Yes/No question whose buttons read in `language`. Enter gives the
// default answer: No wherever Yes would throw something away, Yes where it
// is No that would (a retry that keeps a result). Esc always answers No.
// The caller shows it with exec() or open().
QMessageBox* NewQuestionBox(QWidget* parent, const QString& text, LanguageIndex language, bool yesIsDefault);

// A check box's or radio button's font made smaller where its caption and
// mark would take more than `width` pixels; no lower than a legible size.
void FitButtonCaption(QAbstractButton* button, int width);

// Lets every tab title of `tabs` show whole in a tab widget `width` pixels
// wide: narrower padding, then, where the titles are still too long
// together, a smaller font, down to a legible size. Run it again after the
// titles change.
void FitTabs(QTabWidget* tabs, int width);

// The "Gray aristocratic" header: the strip stretched over `rect` and the
// title over it in bold yellow, in the painter's font made small enough for
// the title to fit (HeaderTitleFont).
void PaintTitleStrip(QPainter& p, const QRect& rect, const QImage& strip, const QString& title);

// A header's title font: `font`, or a smaller size of it where the title
// would run into the strip's ends (a margin is kept at each end).
QFont HeaderTitleFont(const QFont& font, const QString& title, const QRect& rect);

// The header strip of the "Gray aristocratic" design: the program's strip
// picture stretched over the header and the title in bold yellow.
class HeaderStrip : public QWidget {
 public:
  HeaderStrip(const QString& stripName, const QString& title, const QFont& font, QWidget* parent);
  const QString& Title() const { return title_; }
  // The font the title is drawn in.
  QFont TitleFont() const { return HeaderTitleFont(font(), title_, rect()); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage strip_;
  QString title_;
};

// A fixed single border of client size w x h; the window is centred on its
// parent when shown.
void SetFixedClient(QDialog* dialog, int width, int height);

}  // namespace quarlo
