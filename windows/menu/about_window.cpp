/*
 * Builds the About dialog: a header strip with the title, a rich-text label with the program name,
 * version, release date and the credited libraries with their licences, and an Ok button that
 * accepts.
 */
#include "windows/menu/about_window.h"

#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {

const std::vector<LibraryCredit>& LibraryCredits() {
  // The list is built once, on the first call, and returned by reference, so all callers share it.
  static const std::vector<LibraryCredit> credits = {
      {"Qt 6 (Core, Gui, Widgets, Network)", "GNU LGPL 3"},
      {"zlib", "zlib licence"},
      {"libjpeg-turbo", "IJG and BSD-3-Clause"},
      {"libpng", "libpng licence"},
      {"FreeType", "FreeType licence"},
      {"fontconfig", "MIT"},
  };
  return credits;
}

// The version is the QUARLO_VERSION macro, fixed when the program is built.
QString ProgramVersion() { return QStringLiteral(QUARLO_VERSION); }

AboutWindow::AboutWindow(const Settings& settings, QWidget* parent) : QDialog(parent) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  setObjectName(QStringLiteral("TFormAbout"));
  setWindowTitle(W(WordId::About, lang));
  constexpr int kWidth = 420;
  constexpr int kHeaderHeight = 64;
  constexpr int kHeight = 330;
  SetFixedClient(this, kWidth, kHeight);
  auto* header = new HeaderStrip(QStringLiteral("GCap300"), Utf8(TitleTable(1, lang)),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(36, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, kWidth, kHeaderHeight);

  // Every piece put into the HTML is escaped first, so a name containing < or & shows as text, not
  // markup.
  QString text = QStringLiteral("<b>%1</b><br>%2 %3<br>%4<br><br>%5:<br>")
                     .arg(Utf8(TitleTable(0, lang)).toHtmlEscaped(), QStringLiteral("Version"), ProgramVersion(),
                          W(WordId::ReleaseDate, lang).toHtmlEscaped(), W(WordId::Credits, lang).toHtmlEscaped());
  for (const LibraryCredit& c : LibraryCredits())
    text += QStringLiteral("%1 — %2<br>")
                .arg(QString::fromUtf8(c.name.data(), static_cast<int>(c.name.size())).toHtmlEscaped(),
                     QString::fromUtf8(c.licence.data(), static_cast<int>(c.licence.size())).toHtmlEscaped());
  text_ = new QLabel(text, this);
  text_->setTextFormat(Qt::RichText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(14, settings.scaleSerif), false));
  // The label fills the space between the header and the button row: 330 - 64 - 56 = 210 pixels
  // high, starting 8 pixels below the header.
  text_->setGeometry(16, kHeaderHeight + 8, kWidth - 32, kHeight - kHeaderHeight - 56);

  // Ok is centred at x (420 - 90) / 2 = 165 and placed 42 pixels above the bottom.
  ok_ = MakeDialogButton(this, Utf8(kOkCaption), settings, QRect((kWidth - 90) / 2, kHeight - 42, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
}

}  // namespace quarlo
