/*
 * Builds the online account window as a tabbed dialog with five pages: the account's fields, the
 * player's results, the best-rated table, the player's own card and photo, and the president's
 * card. All talk with the account service goes through queue_. Send posts a request and runs its
 * handler on the reply, and Then runs a step after the work queued before it. Button clicks are
 * queued the same way, and ReadPresident relies on this to find president_ already set by
 * ReadBestRated. The signed-in user lives in the shared OnlineSession. ShowAccount copies that
 * user into the fields, and UpdateLamps and UpdateButtons derive the lamps and the enabled actions
 * from the fields, the session state, the remembered account and whether a game is under way.
 */
#include "windows/account/account_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "online/remembered_account.h"
#include "online/reply_reader.h"
#include "resources/countries.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/notice_window.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 520;
constexpr int kHeaderHeight = 64;
constexpr QSize kPhotoSize(160, 200);

// Keys the account fields take: the allowed characters, Cyrillic only where
// the field may hold it. Deleting always passes.
class AccountKeys : public QValidator {
 public:
  AccountKeys(bool cyrillic, QObject* parent) : QValidator(parent), cyrillic_(cyrillic) {}
  // The whole text is checked each time, so one bad character rejects the edit. An empty text
  // passes, which is why deleting always passes. The Cyrillic range 0x0410 to 0x044F covers the
  // basic upper and lower case letters, and 0x0401 and 0x0451 add the two forms of one more
  // letter.
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      const char16_t u = c.unicode();
      const bool latin = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
      const bool sign = u == '!' || u == '(' || u == ')' || u == ',' || u == '-' || u == '.' || u == '@' || u == '_';
      const bool cyr = (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
      if (!latin && !sign && !(cyrillic_ && cyr)) return Invalid;
    }
    return Acceptable;
  }

 private:
  bool cyrillic_;
};

// Green for a valid field, yellow for a field that is valid but holds Cyrillic, and red for every
// other check result.
QImage LampPicture(FieldCheck check) {
  switch (check) {
    case FieldCheck::Valid: return BuiltInPicture("LampG24");
    case FieldCheck::ValidCyrillic: return BuiltInPicture("LampY24");
    default: return BuiltInPicture("LampR24");
  }
}

// Account text arrives as CP1251 bytes and is turned into QString here before it is shown.
QString Bytes(const std::string& s) { return Cp1251Text(s); }

}  // namespace

// Returns the first free y for the window's content: 8 under the Purple background, or 68 below a
// 64-pixel header with a 4-pixel gap.
int DressOnlineWindow(QDialog* window, const Settings& settings, const WindowDress& dress, const QString& strip,
                      const QString& title, int width, WebQueue* queue) {
  int top = 8;
  if (dress.look == AuxLook::Purple) {
    PaintPurpleWindow(window, dress.background);
  } else {
    auto* header = new DressHeader(dress, strip, title,
                                   DesignFont(settings.fontSerif, ScaledFontHeight(30, settings.scaleSerif), true), window);
    header->setGeometry(0, 0, width, kHeaderHeight);
    top = kHeaderHeight + 4;
  }
  NoticeMissingGraphicsOnShow(window, settings, dress);
  // Waiting shows as the busy pointer; the window keeps painting.
  if (queue)
    QObject::connect(queue, &WebQueue::busyChanged, window, [window](bool busy) {
      // The pointer follows the queue's busy state in both directions, so it never stays busy
      // after the queue goes idle.
      if (busy)
        window->setCursor(Qt::BusyCursor);
      else
        window->unsetCursor();
    });
  return top;
}

void OpenMessage(QWidget* window, QMessageBox::Icon icon, const QString& text) {
  // open() keeps the box window-modal without blocking, and WA_DeleteOnClose frees it once it is
  // dismissed.
  auto* box = new QMessageBox(icon, window->windowTitle(), text, QMessageBox::Ok, window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Falls back in three steps: the JPEG bytes when they load, then the placeholder for the sex ('W'
// or any other value), then a drawn frame.
QImage PhotoPicture(const std::string& jpeg, char sex) {
  QImage photo;
  if (!jpeg.empty() &&
      photo.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()), "JPG"))
    return photo;
  const QString placeholder = sex == 'W' ? QStringLiteral("GAcNoF") : QStringLiteral("GAcNoM");
  if (HasBuiltInPicture(placeholder)) return BuiltInPicture(placeholder);
  // No placeholder among the pictures: a grey frame with the account figure.
  QImage frame(kPhotoSize, QImage::Format_ARGB32);
  frame.fill(QColor(0xD8, 0xD8, 0xD8));
  QPainter p(&frame);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(frame.rect().adjusted(0, 0, -1, -1));
  const QImage figure = BuiltInPicture("Account48").scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Centres the 96x96 figure in the 160x200 frame, at (32, 52) when the figure is square.
  p.drawImage((frame.width() - figure.width()) / 2, (frame.height() - figure.height()) / 2, figure);
  return frame;
}

AccountWindow::AccountWindow(OnlineSession& session, const Settings& settings, const Options& options,
                             QWidget* parent, const WindowDress& dress)
    : QDialog(parent), session_(session), settings_(settings), options_(options),
      queue_(new WebQueue(session.Transport(), this)) {
  setWindowTitle(W(WordId::MyAccount, settings_.languageIndex));
  SetFixedClient(this, kWidth, kHeight);
  const QFont bold = DesignFont(settings.fontSerif, ScaledFontHeight(15, settings.scaleSerif), true);
  const QFont plain = DesignFont(settings.fontSerif, ScaledFontHeight(15, settings.scaleSerif), false);
  const int top = DressOnlineWindow(this, settings, dress, QStringLiteral("GCap550"),
                                    W(WordId::ClubVelmora, settings_.languageIndex), kWidth, queue_);
  // Inform calls this hook. By default it opens a non-blocking message box, and the hook may be
  // replaced.
  inform = [this](const QString& text) { OpenMessage(this, QMessageBox::Information, text); };

  tabs_ = new QTabWidget(this);
  // Ends 50 pixels above the bottom, leaving room for the Close button at kHeight - 42.
  tabs_->setGeometry(8, top, kWidth - 16, kHeight - top - 50);
  tabs_->setFont(plain);

  // The account.
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* title = new QLabel(W(WordId::AccountInfo, settings_.languageIndex));
  title->setFont(bold);
  grid->addWidget(title, 0, 0, 1, 4);
  auto label = [&](WordId id, int row) {
    auto* l = new QLabel(W(id, settings_.languageIndex));
    l->setFont(bold);
    grid->addWidget(l, row, 0);
  };
  auto edit = [&](int row, int maxLength, bool cyrillic) {
    auto* e = new QLineEdit;
    e->setMaxLength(maxLength);
    e->setValidator(new AccountKeys(cyrillic, e));
    grid->addWidget(e, row, 1, 1, 2);
    return e;
  };
  label(WordId::Nick, 1);
  // Nick and city may hold Cyrillic, while the password and e-mail take only Latin letters, digits
  // and the listed signs.
  nick_ = edit(1, 12, true);
  label(WordId::Password, 2);
  pw_ = edit(2, 12, false);
  label(WordId::City, 4);
  city_ = edit(4, 15, true);
  auto* mail = new QLabel(W(WordId::YourEmail, settings_.languageIndex));
  mail->setFont(bold);
  grid->addWidget(mail, 5, 0);
  email_ = edit(5, 30, false);
  // UpdateLamps reads the edits in the same nick, city, password, e-mail order, so lamps_[i] and
  // checks_[i] both belong to AccountField i.
  const int lampRows[4] = {1, 4, 2, 5};  // in AccountField order: nick, city, password, e-mail
  for (int i = 0; i < 4; ++i) {
    lamps_[i] = new QLabel;
    lamps_[i]->setFixedSize(24, 24);
    grid->addWidget(lamps_[i], lampRows[i], 3);
  }
  label(WordId::Country, 3);
  continent_ = new QComboBox;
  countryBox_ = new QComboBox;
  grid->addWidget(continent_, 3, 1);
  grid->addWidget(countryBox_, 3, 2, 1, 2);
  country_ = new CountryBox(continent_, countryBox_, settings.languageIndex, this);
  label(WordId::Sex, 6);
  sex_ = new QComboBox;
  // The item data "M" and "W" is what CreateClicked reads back as the sex letter.
  sex_->addItem(W(WordId::Male, settings_.languageIndex), QStringLiteral("M"));
  sex_->addItem(W(WordId::Female, settings_.languageIndex), QStringLiteral("W"));
  grid->addWidget(sex_, 6, 1);
  label(WordId::Registration, 7);
  registration_ = new QLabel(QStringLiteral("00.00.0000"));
  grid->addWidget(registration_, 7, 1);
  members_ = new QLabel(W(WordId::ClubMembers, settings_.languageIndex));
  grid->addWidget(members_, 8, 0, 1, 3);
  stateLamp_ = new QLabel;
  grid->addWidget(stateLamp_, 8, 3);
  hide_ = new QCheckBox(W(WordId::HidePassword, settings_.languageIndex));
  rated_ = new QCheckBox(W(WordId::PlayGlobalRating, settings_.languageIndex));
  grid->addWidget(hide_, 9, 0, 1, 2);
  grid->addWidget(rated_, 9, 2, 1, 2);
  auto* buttons = new QWidget;
  buttons->setMinimumHeight(34);
  grid->addWidget(buttons, 10, 0, 1, 4);
  create_ = MakeDressedButton(buttons, W(WordId::CreateAccount, settings_.languageIndex), settings, dress,
                              QRect(0, 2, 150, 30), 14);
  login_ = MakeDressedButton(buttons, W(WordId::LoginToAccount, settings_.languageIndex), settings, dress,
                             QRect(156, 2, 150, 30), 14);
  save_ =
      MakeDressedButton(buttons, W(WordId::Save, settings_.languageIndex), settings, dress, QRect(330, 2, 100, 30), 14);
  delete_ = MakeDressedButton(buttons, W(WordId::Delete, settings_.languageIndex), settings, dress,
                              QRect(436, 2, 100, 30), 14);
  tabs_->addTab(page, W(WordId::MyAccount, settings_.languageIndex));

  // The player's results.
  results_ = new QLabel;
  results_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  results_->setFont(plain);
  results_->setMargin(12);
  tabs_->addTab(results_, W(WordId::MyResults, settings_.languageIndex));

  // The best-rated players.
  top_ = new QTableWidget(0, 5);
  top_->setHorizontalHeaderLabels({W(WordId::Place, settings_.languageIndex), W(WordId::Nick, settings_.languageIndex),
                                   W(WordId::City, settings_.languageIndex),
                                   W(WordId::Country, settings_.languageIndex),
                                   W(WordId::Rating, settings_.languageIndex)});
  top_->verticalHeader()->hide();
  top_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  top_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tabs_->addTab(top_, W(WordId::Top10BestRated, settings_.languageIndex));

  // The player's card and photo.
  auto* own = new QWidget;
  ownPhoto_ = new QLabel(own);
  ownPhoto_->setGeometry(10, 10, kPhotoSize.width(), kPhotoSize.height());
  ownCard_ = new QLabel(own);
  ownCard_->setGeometry(180, 10, kWidth - 210, 300);
  ownCard_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  ownCard_->setWordWrap(true);
  refresh_ =
      MakeDressedButton(own, W(WordId::Refresh, settings_.languageIndex), settings, dress, QRect(10, 220, 160, 30), 14);
  tabs_->addTab(own, W(WordId::AboutMe, settings_.languageIndex));

  // The club's first player.
  auto* pres = new QWidget;
  presidentTitle_ = new QLabel(W(WordId::PresidentOfOrder, settings_.languageIndex), pres);
  presidentTitle_->setFont(bold);
  presidentTitle_->setGeometry(10, 6, kWidth - 40, 22);
  presidentPhoto_ = new QLabel(pres);
  presidentPhoto_->setGeometry(10, 32, kPhotoSize.width(), kPhotoSize.height());
  presidentCard_ = new QListWidget(pres);
  presidentCard_->setGeometry(180, 32, kWidth - 210, 300);
  tabs_->addTab(pres, W(WordId::President, settings_.languageIndex));
  FitTabs(tabs_, tabs_->width());

  auto* close = MakeDressedButton(this, W(WordId::Close, settings_.languageIndex), settings, dress,
                                  QRect(kWidth - 130, kHeight - 42, 120, 32));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // Any edit re-checks all four lamps and every button state.
  for (QLineEdit* e : {nick_, pw_, city_, email_}) connect(e, &QLineEdit::textChanged, this, [this] {
      UpdateLamps();
      UpdateButtons();
    });
  connect(hide_, &QCheckBox::toggled, this, [this](bool on) {
    pw_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
  });
  pw_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));  // "#" for each
  connect(rated_, &QCheckBox::toggled, this, [this](bool on) {
    // The session changes first. ShowAccount then redraws the lamp, and blocks rated_ while it
    // sets the box, so this handler does not fire again.
    session_.SetPlayingRated(on);
    ShowAccount();
  });
  // Clicks are queued behind pending requests, so each action sees the session as those replies
  // left it.
  connect(create_, &QPushButton::clicked, this, [this] { queue_->Then([this] { CreateClicked(); }); });
  connect(login_, &QPushButton::clicked, this, [this] { queue_->Then([this] { LoginClicked(); }); });
  connect(save_, &QPushButton::clicked, this, [this] {
    queue_->Then([this] {
      if (!session_.User()) return;
      // Only nick and password are remembered. The save button then greys out because an account
      // is now remembered.
      SaveRememberedAccount(session_.SharedFolder(), {session_.User()->nick, session_.User()->pw});
      UpdateButtons();
    });
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    queue_->Then([this] {
      DeleteRememberedAccount(session_.SharedFolder());
      UpdateButtons();
    });
  });
  connect(refresh_, &QPushButton::clicked, this, [this] {
    queue_->Then([this] {
      // openCardEditor is an optional hook. Without it, or when it returns no editor, nothing
      // happens. Otherwise the own card and the president's card are read again when the editor
      // closes.
      QDialog* editor = openCardEditor ? openCardEditor() : nullptr;
      if (!editor) return;
      connect(editor, &QDialog::finished, this, [this] {
        ReadOwnCard(true);
        ReadPresident();
      });
    });
  });
  connect(presidentCard_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The copied value is the part stored by ReadPresident, the text after the first ": ".
    const QString value = item->data(Qt::UserRole).toString();
    if (value.isEmpty()) return;
    QApplication::clipboard()->setText(value);
    ShowNotice(this, settings_, W(WordId::CopiedToClipboard, settings_.languageIndex));
  });
  // Fills the fields and buttons from the session before any reply arrives.
  ShowAccount();
  // What the window shows on opening, read in this order.
  ReadBestRated();
  if (session_.User()) ReadResults();
  ReadMembers();
  if (session_.User()) ReadOwnCard(true);
  ReadPresident();
}

void AccountWindow::Inform(const QString& text) {
  // The message is kept even when no inform hook is set.
  lastMessage_ = text;
  if (inform) inform(text);
}

// Gives the result of the last UpdateLamps, not a fresh check.
FieldCheck AccountWindow::LampCheck(AccountField field) const { return checks_[static_cast<int>(field)]; }

void AccountWindow::UpdateLamps() {
  const QLineEdit* edits[4] = {nick_, city_, pw_, email_};
  for (int i = 0; i < 4; ++i) {
    checks_[i] = CheckAccountField(static_cast<AccountField>(i), ToCp1251(edits[i]->text()));
    lamps_[i]->setPixmap(QPixmap::fromImage(LampPicture(checks_[i])));
  }
}

void AccountWindow::UpdateButtons() {
  // Both SignedIn and PlayingRated count as signed in.
  const bool signedIn = session_.State() != AccountState::NoAccount;
  auto ok = [this](AccountField f, const QLineEdit* e) { return AccountFieldAccepted(f, ToCp1251(e->text())); };
  const bool nickOk = ok(AccountField::Nick, nick_), pwOk = ok(AccountField::Password, pw_);
  // Creating needs all four fields accepted, while logging in needs only the nick and the
  // password.
  const bool all = nickOk && pwOk && ok(AccountField::City, city_) && ok(AccountField::EMail, email_);
  const bool remembered = LoadRememberedAccount(session_.SharedFolder()).has_value();
  const bool free = !options_.gameUnderWay;
  create_->setEnabled(free && !signedIn && all);
  // While signed in, this button becomes Sign out and stays enabled whatever the fields hold.
  login_->setEnabled(free && (signedIn || (nickOk && pwOk)));
  login_->setText(signedIn ? W(WordId::SignOut, settings_.languageIndex)
                           : W(WordId::LoginToAccount, settings_.languageIndex));
  // Save and delete exclude each other: save needs a signed-in account and nothing remembered,
  // delete needs something remembered.
  save_->setEnabled(free && signedIn && !remembered);
  delete_->setEnabled(free && remembered);
  rated_->setEnabled(free && signedIn && options_.ratedEntrance);
  // Refreshing the card is allowed even during a game; everything else waits for the game to end.
  refresh_->setEnabled(signedIn);
  for (QWidget* w : std::initializer_list<QWidget*>{nick_, pw_, city_, email_, continent_, countryBox_, sex_, hide_})
    w->setEnabled(free);
  // The fields belong to the signed-in account while one is.
  for (QLineEdit* e : {nick_, pw_, city_, email_}) e->setReadOnly(signedIn);
}

void AccountWindow::ShowAccount() {
  const AccountState state = session_.State();
  if (const auto& user = session_.User()) {
    // Blocking the edits keeps four textChanged rounds from running. The lamps and buttons are
    // updated once at the end instead.
    const QSignalBlocker b1(nick_), b2(pw_), b3(city_), b4(email_);
    nick_->setText(Bytes(user->nick));
    pw_->setText(Bytes(user->pw));
    city_->setText(Bytes(user->city));
    email_->setText(Bytes(user->email));
    country_->SetCode(user->country2);
    sex_->setCurrentIndex(user->sex == 'W' ? 1 : 0);
    registration_->setText(Bytes(user->dateR));
  }
  {
    const QSignalBlocker block(rated_);
    rated_->setChecked(state == AccountState::PlayingRated);
  }
  const char* lamp = state == AccountState::PlayingRated ? "LampG24"
                     : state == AccountState::SignedIn   ? "LampY24"
                                                         : "LampR24";
  stateLamp_->setPixmap(QPixmap::fromImage(BuiltInPicture(lamp)));
  stateLamp_->setToolTip(W(state == AccountState::PlayingRated ? WordId::RatingGameRunning
                           : state == AccountState::SignedIn   ? WordId::LoggedIn
                                                               : WordId::NotLoggedIn,
                           settings_.languageIndex));
  // Without a user, the own photo shows the placeholder in its 'M' form.
  if (!session_.User()) ownPhoto_->setPixmap(QPixmap::fromImage(PhotoPicture({}, 'M').scaled(kPhotoSize, Qt::KeepAspectRatio)));
  UpdateLamps();
  UpdateButtons();
}

void AccountWindow::CreateClicked() {
  // The click runs from the queue, so the state is checked again in case a queued reply signed
  // someone in meanwhile.
  if (session_.State() != AccountState::NoAccount) return;
  AccountUser user;
  user.nick = ToCp1251(nick_->text());
  user.pw = ToCp1251(pw_->text());
  user.city = ToCp1251(city_->text());
  user.email = ToCp1251(email_->text());
  user.country2 = country_->Code();
  user.country1 = country_->Picture();
  user.sex = sex_->currentData().toString() == "W" ? 'W' : 'M';
  // Points between the parts: the date travels in a record whose fields
  // are cut at spaces.
  user.dateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  queue_->Send(session_.Services().account, CreateAccountRequest(user), [this, user](WebResult result) {
    const CreateOutcome outcome = result.ok ? ReadCreateReply(result.body) : CreateOutcome::Failed;
    // A transport failure and an unreadable reply both count as Failed. Only NickTaken gets its
    // own message, and the date goes back to its placeholder.
    if (outcome != CreateOutcome::Created) {
      registration_->setText(QStringLiteral("00.00.0000"));
      Inform(W(outcome == CreateOutcome::NickTaken ? WordId::NickTaken : WordId::CantCreateAccount,
               settings_.languageIndex));
      return;
    }
    Inform(W(WordId::AccountCreated, settings_.languageIndex));
    // Signs in with the local user at once, then replaces it with the service's copy of the
    // account when that reply arrives.
    session_.SignIn(user);
    ShowAccount();
    ReadMembers();
    // The account as the service now keeps it.
    queue_->Send(session_.Services().account, ReadAccountRequest(user.nick, user.pw), [this, user](WebResult r) {
      if (!r.ok) return;
      if (auto read = ReadAccountReply(r.body, user.nick, user.pw)) {
        session_.SignIn(*read);
        ShowAccount();
      }
    });
    ReadResults();
    // The new account's card is read without its photo.
    ReadOwnCard(false);
  });
}

void AccountWindow::LoginClicked() {
  if (session_.State() != AccountState::NoAccount) {
    // Signing out clears the results and the own card, which belong to the old account.
    session_.SignOut();
    results_->clear();
    ownCard_->clear();
    ShowAccount();
    return;
  }
  const std::string nick = ToCp1251(nick_->text()), pw = ToCp1251(pw_->text());
  queue_->Send(session_.Services().account, ReadAccountRequest(nick, pw), [this, nick, pw](WebResult result) {
    // A failed request and a reply that gives no account both lead to the same LoginFailed
    // message.
    std::optional<AccountUser> user = result.ok ? ReadAccountReply(result.body, nick, pw) : std::nullopt;
    if (!user) {
      Inform(W(WordId::LoginFailed, settings_.languageIndex));
      return;
    }
    session_.SignIn(*user);
    ShowAccount();
    ReadResults();
    ReadMembers();
    ReadOwnCard(true);
    ReadPresident();
  });
}

void AccountWindow::ReadBestRated() {
  queue_->Send(session_.Services().account, BestRatedRequest(), [this](WebResult result) {
    // The table and president_ are reset before the reply is read, so ReadPresident never sees an
    // old president.
    top_->setRowCount(0);
    president_.reset();
    std::vector<RatedPlayer> rows;
    if (result.ok) rows = ReadBestRatedReply(result.body);
    // Rows the service did not fill keep their "#" defaults: none to show.
    std::erase_if(rows, [](const RatedPlayer& p) { return p.nick == "#"; });
    // On failure the table holds a single row with NoConnect in column 1, and ReadPresident looks
    // for exactly that.
    if (!result.ok) {
      top_->setRowCount(1);
      top_->setItem(0, 1, new QTableWidgetItem(W(WordId::NoConnect, settings_.languageIndex)));
      return;
    }
    // The president is the first row left after the "#" rows are removed.
    if (!rows.empty()) president_ = rows.front();
    top_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      const RatedPlayer& p = rows[static_cast<std::size_t>(i)];
      const auto country = FindCountryByPicture(p.country);
      // Shows the country's name when its picture code is known, otherwise the raw code.
      auto* flag = new QTableWidgetItem(country ? Utf8(CountryName(*country, settings_.languageIndex)) : Bytes(p.country));
      if (const QImage f = FlagPicture(p.country); !f.isNull()) flag->setIcon(QIcon(QPixmap::fromImage(f)));
      top_->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
      top_->setItem(i, 1, new QTableWidgetItem(Bytes(p.nick)));
      top_->setItem(i, 2, new QTableWidgetItem(Bytes(p.city)));
      top_->setItem(i, 3, flag);
      top_->setItem(i, 4, new QTableWidgetItem(QString::number(p.rating, 'f', 2)));
    }
  });
}

void AccountWindow::ReadResults() {
  if (!session_.User()) return;
  // The user is copied, so a sign-out before the request is sent does not change it.
  const AccountUser user = *session_.User();
  queue_->Send(session_.Services().account, ReadGameRecordRequest(user.nick, user.pw), [this](WebResult result) {
    const std::optional<GameRecord> record = result.ok ? ReadGameRecordReply(result.body) : std::nullopt;
    if (!record) {
      results_->setText(W(WordId::InfoAboutYourGames, settings_.languageIndex) + "\n\n" +
                        W(WordId::NoConnect, settings_.languageIndex));
      return;
    }
    // The record is copied into the lambda, so the second show call can redraw every line once the
    // place arrives.
    auto show = [this, record](const QString& place) {
      QStringList lines{W(WordId::InfoAboutYourGames, settings_.languageIndex), QString()};
      lines << W(WordId::PlayedGames, settings_.languageIndex) + ": " + QString::number(record->kon)
            << W(WordId::Rating, settings_.languageIndex) + ": " + QString::number(record->rating, 'f', 2)
            << W(WordId::Place, settings_.languageIndex) + ": " + place
            << W(WordId::MyBestScore, settings_.languageIndex) + ": " + QString::number(record->best)
            << W(WordId::PlayedCycles, settings_.languageIndex) + ": " + QString::number(record->sessions)
            << W(WordId::CurrentDeal, settings_.languageIndex) + ": " + QString::number(record->konL)
            << W(WordId::CurrentScoreTitle, settings_.languageIndex) + ": " + QString::number(record->score);
      results_->setText(lines.join('\n'));
    };
    // The place shows "..." until the rating-place reply replaces it, either with the number or
    // with NoConnect.
    show(QStringLiteral("..."));
    queue_->Send(session_.Services().account, RatingPlaceRequest(record->rating), [this, show](WebResult r) {
      const std::optional<int> place = r.ok ? ReplyNumber(r.body) : std::nullopt;
      show(place ? QString::number(*place) : W(WordId::NoConnect, settings_.languageIndex));
    });
  });
}

void AccountWindow::ReadMembers() {
  queue_->Send(session_.Services().account, CountMembersRequest(), [this](WebResult result) {
    // The count is appended directly after the ClubMembers word, with no separator added here.
    const std::optional<int> count = result.ok ? ReplyNumber(result.body) : std::nullopt;
    members_->setText(W(WordId::ClubMembers, settings_.languageIndex) +
                      (count ? QString::number(*count) : W(WordId::NoConnect, settings_.languageIndex)));
  });
}

QString AccountWindow::CardText(const ProfileCard& card) const {
  // Only filled fields become lines. A card with just a name and a phone gives two "label: value"
  // lines.
  const std::pair<WordId, const std::string*> rows[] = {
      {WordId::YourName, &card.name1},     {WordId::YourLastName, &card.name2},
      {WordId::BriefInfoAboutYou, &card.about}, {WordId::YourPhone, &card.telephone},
      {WordId::YourEmail, &card.emailO},   {WordId::YourWebSite, &card.webSite},
      {WordId::YourSkype, &card.skype},    {WordId::YourOK, &card.ok},
      {WordId::YourVK, &card.vk},          {WordId::YourTelegram, &card.telegram},
      {WordId::YourFacebook, &card.faceBook}, {WordId::YourTwitter, &card.twitter},
      {WordId::YourInstagram, &card.instagramm}, {WordId::YourYouTube, &card.youTube},
  };
  QStringList lines;
  for (const auto& [id, value] : rows)
    if (!value->empty()) lines << W(id, settings_.languageIndex) + ": " + Bytes(*value);
  return lines.join('\n');
}

void AccountWindow::ReadOwnCard(bool withPhoto) {
  if (!session_.User()) return;
  const AccountUser user = *session_.User();
  if (withPhoto) ReadPhoto(user.nick, user.sex, ownPhoto_);
  queue_->Send(session_.Services().account, ReadCardRequest(user.nick), [this](WebResult result) {
    std::optional<ProfileCard> card = result.ok ? ReadCardReply(result.body) : std::nullopt;
    // A card gives its text. A reply that arrived but could not be read leaves the text empty, and
    // a failed request shows NoConnect.
    ownCard_->setText(card ? CardText(*card) : result.ok ? QString() : W(WordId::NoConnect, settings_.languageIndex));
    // The session's card is replaced only when a card was read.
    if (card) session_.SetCard(std::move(card));
  });
}

void AccountWindow::ReadPresident() {
  // Asked after the best-rated list is in: the first of it is the president.
  queue_->Then([this] {
    presidentCard_->clear();
    if (!president_) {
      presidentTitle_->setText(W(WordId::PresidentOfOrder, settings_.languageIndex));
      presidentPhoto_->setPixmap(QPixmap::fromImage(PhotoPicture({}, 'M').scaled(kPhotoSize, Qt::KeepAspectRatio)));
      // Without a president, NoConnect is shown only when the best-rated table itself shows the
      // failure row. An empty list leaves the card empty.
      if (top_->rowCount() == 1 && top_->item(0, 1) &&
          top_->item(0, 1)->text() == W(WordId::NoConnect, settings_.languageIndex))
        presidentCard_->addItem(W(WordId::NoConnect, settings_.languageIndex));
      return;
    }
    const RatedPlayer president = *president_;
    presidentTitle_->setText(W(WordId::PresidentOfOrder, settings_.languageIndex) + ": " + Bytes(president.nick));
    queue_->Send(session_.Services().account, ReadCardRequest(president.nick), [this](WebResult result) {
      // The list is cleared again because a later call may have filled it while this request was
      // waiting.
      presidentCard_->clear();
      const std::optional<ProfileCard> card = result.ok ? ReadCardReply(result.body) : std::nullopt;
      if (!card) {
        if (!result.ok) presidentCard_->addItem(W(WordId::NoConnect, settings_.languageIndex));
        return;
      }
      for (const QString& line : CardText(*card).split('\n', Qt::SkipEmptyParts)) {
        auto* item = new QListWidgetItem(line, presidentCard_);
        // Stores the part between the first and the second ": ". For "Phone: 123" that is "123",
        // which the item click copies.
        item->setData(Qt::UserRole, line.section(QStringLiteral(": "), 1));
      }
    });
    ReadPhoto(president.nick, president.sex, presidentPhoto_);
  });
}

void AccountWindow::ReadPhoto(const std::string& nick, char sex, QLabel* target) {
  // The photo comes from the avatar address as a plain download, not from the account service. A
  // failed download falls back to the placeholder.
  queue_->Send(DownloadRequest(PhotoAddress(session_.Addresses().avatars, nick)), [target, sex](WebResult result) {
    const QImage photo = PhotoPicture(result.ok ? result.body : std::string(), sex);
    target->setPixmap(QPixmap::fromImage(photo.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  });
}

}  // namespace quarlo
