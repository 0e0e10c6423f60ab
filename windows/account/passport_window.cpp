/*
 * Builds the passport form from the top-ten values in the settings and writes them back only when
 * both the nick and the city pass AccountFieldAccepted. A failing field takes the focus and the
 * window stays open. The OK button and reject both lead to TryClose, so the window closes only
 * through these checks.
 */
#include "windows/account/passport_window.h"

#include <QGridLayout>
#include <QLabel>

#include "online/account_checks.h"
#include "windows/account/account_window.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 290;
}  // namespace

PassportWindow::PassportWindow(Settings& settings, QWidget* parent, const WindowDress& dress)
    : QDialog(parent), settings_(settings) {
  const LanguageIndex lang = settings.languageIndex;
  setWindowTitle(W(WordId::MyPassport, lang));
  SetFixedClient(this, kWidth, kHeight);
  const int top =
      DressOnlineWindow(this, settings, dress, QStringLiteral("GCap300"), W(WordId::MyPassport, lang), kWidth);
  auto* form = new QWidget(this);
  form->setGeometry(10, top, kWidth - 20, kHeight - top - 50);
  auto* grid = new QGridLayout(form);
  const QFont bold = DesignFont(settings.fontSerif, ScaledFontHeight(15, settings.scaleSerif), true);
  auto label = [&](WordId id, int row) {
    auto* l = new QLabel(W(id, lang));
    l->setFont(bold);
    grid->addWidget(l, row, 0);
  };
  label(WordId::Nick, 0);
  nick_ = new QLineEdit(Cp1251Text(settings.topTenNick));
  nick_->setMaxLength(12);
  grid->addWidget(nick_, 0, 1, 1, 2);
  label(WordId::Country, 1);
  auto* continent = new QComboBox;
  auto* countries = new QComboBox;
  // Country names are long in some languages: the country has a row of
  // its own under the continent.
  grid->addWidget(continent, 1, 1, 1, 2);
  grid->addWidget(countries, 2, 1, 1, 2);
  country_ = new CountryBox(continent, countries, lang, this);
  country_->SetCode(settings.topTenCountry);
  label(WordId::City, 3);
  city_ = new QLineEdit(Cp1251Text(settings.topTenCity));
  city_->setMaxLength(15);
  grid->addWidget(city_, 3, 1, 1, 2);
  label(WordId::Sex, 4);
  sex_ = new QComboBox;
  sex_->addItem(W(WordId::Male, lang), QStringLiteral("M"));
  sex_->addItem(W(WordId::Female, lang), QStringLiteral("W"));
  // Any stored value other than "W", including an empty one, selects Male.
  sex_->setCurrentIndex(settings.topTenSex == "W" ? 1 : 0);
  grid->addWidget(sex_, 4, 1);
  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect(kWidth - 110, kHeight - 42, 100, 32));
  connect(ok_, &QPushButton::clicked, this, &PassportWindow::TryClose);
}

void PassportWindow::TryClose() {
  // The passport's nick goes to a table read by everybody: Latin only. A
  // city may be written in Cyrillic.
  const std::string nick = ToCp1251(nick_->text()), city = ToCp1251(city_->text());
  // The nick is checked first, so when both fields fail, the focus goes to the nick and the city
  // is looked at on the next try.
  if (!AccountFieldAccepted(AccountField::Nick, nick)) {
    nick_->setFocus();
    return;
  }
  if (!AccountFieldAccepted(AccountField::City, city)) {
    city_->setFocus();
    return;
  }
  // The settings change only after both checks pass, so a rejected attempt leaves them untouched.
  settings_.topTenNick = nick;
  settings_.topTenCity = city;
  settings_.topTenCountry = country_->Code();
  // Only "W" or "M" is ever stored, whatever the combo's data holds.
  settings_.topTenSex = sex_->currentData().toString() == "W" ? "W" : "M";
  // accept closes the dialog directly and does not pass through the reject override.
  accept();
}

}  // namespace quarlo
