/*
 * Runs the welcome window where a player enters a name and a password twice; in network mode it
 * also asks for the LAN role, server address and port. The constructor lays out fixed-position
 * widgets and `AddNetworkFields` adds the connection controls. Typed address and port text is
 * filtered there and written into the caller's `settings_` at once, so that reference must outlive
 * the dialog. Ok, or Enter in any field, runs `TryConfirm`, which checks the fields with
 * `CheckWelcome` and then `CheckConnection`. On success it stores `result_` and either emits
 * `ConnectRequested` and stays open, or emits `Confirmed` and accepts.
 */
#include "windows/welcome/welcome_dialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QMovie>
#include <QPalette>
#include <QPixmap>
#include <QNetworkInterface>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "net/lan_address.h"
#include "online/qt_web_transport.h"
#include "records/club_file.h"
#include "records/handbook.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/window_dress.h"

namespace quarlo {
namespace {

// Height of the design header strip drawn across the top when the purple look is not used.
constexpr int kHeaderHeight = 100;
// X of the animation; left-column labels are given `kAnimationLeft - 4` (241) as their right
// limit, so a label at x=24 gets 217 px to fit in.
constexpr int kAnimationLeft = 245;

// A label of one line that keeps left of `right` (the animation, the
// window's edge), in a smaller font where its text is long.
QLabel* AddLabel(QWidget* parent, const QString& text, const QFont& font, int x, int y, int right) {
  auto* label = new QLabel(text, parent);
  label->setFont(FittedFont(font, text, right - x));
  label->move(x, y);
  // Sizing comes after the fitted font is set, so the label's box matches the possibly smaller
  // font.
  label->adjustSize();
  return label;
}

// An edit field with a fixed height of 24 px; `maxLength` limits how many characters can be typed.
QLineEdit* AddEdit(QWidget* parent, const QFont& font, int x, int y, int width, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setFont(font);
  edit->setGeometry(x, y, width, 24);
  edit->setMaxLength(maxLength);
  return edit;
}

void MakeSecret(QLineEdit* edit) {
  edit->setEchoMode(QLineEdit::Password);
  // Every hidden character shows as "#".
  edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
}

}  // namespace

// `input` is copied into `input_`, while `settings` is kept by reference and changed while the
// dialog is open.
WelcomeDialog::WelcomeDialog(const WelcomeInput& input, Settings& settings, QWidget* parent, const WindowDress& dress)
    : QDialog(parent), input_(input), settings_(settings) {
  const LanguageIndex lang = settings.languageIndex;
  setWindowTitle(W(WordId::Welcome, lang));
  // Network mode needs the taller window (540 instead of 295) to hold the connection fields and
  // address list.
  SetFixedClient(this, kWelcomeWidth, input.network ? kNetworkWelcomeHeight : kWelcomeHeight);

  if (dress.look == AuxLook::Purple) {
    // The whole window on the design's picture, its labels light so that
    // they read on the dark ground.
    PaintPurpleWindow(this, dress.background);
  } else {
    auto* header =
        new DressHeader(dress, QStringLiteral("GCap300"), W(WordId::HeaderWelcome, lang),
                        DesignFont(settings.fontSerif, ScaledFontHeight(40, settings.scaleSerif), true), this);
    header->setGeometry(0, 0, kWelcomeWidth, kHeaderHeight);
  }
  NoticeMissingGraphicsOnShow(this, settings, dress);

  auto* animation = new QLabel(this);
  animation->setGeometry(kAnimationLeft, 115, 180, 100);
  // With no built-in animation path the label stays empty; with GIF animation off, the first frame
  // is shown as a still picture.
  if (const QString path = BuiltInPicturePath(QStringLiteral("GPw")); !path.isEmpty()) {
    auto* movie = new QMovie(path, QByteArray(), animation);
    movie->setScaledSize(QSize(180, 100));
    animation->setMovie(movie);
    if (settings.gifAnimationOn) {
      movie->start();
    } else {
      movie->jumpToFrame(0);
    }
  }

  const QFont labelFont = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), true);
  const QFont editFont = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), false);
  auto* nameLabel = AddLabel(this, W(WordId::EnterYourName, lang), labelFont, 24, 110, kAnimationLeft - 4);
  name_ = AddEdit(this, editFont, 24, 135, 185, static_cast<int>(kMaxNameLength));
  AddLabel(this, W(WordId::EnterYourPassword, lang), labelFont, 24, 165, kAnimationLeft - 4);
  password_ = AddEdit(this, editFont, 56, 190, 121, static_cast<int>(kPasswordLength));
  // The confirmation label sits below the animation (which ends at y=215), so it may run almost to
  // the window's right edge.
  auto* confirmLabel = AddLabel(this, W(WordId::PasswordAgain, lang), labelFont, 16, 220, kWelcomeWidth - 8);
  confirm_ = AddEdit(this, editFont, 56, 245, 121, static_cast<int>(kPasswordLength));
  MakeSecret(password_);
  MakeSecret(confirm_);

  ok_ = MakeDialogButton(this, Utf8(kOkCaption), settings, QRect(244, 240, 90, 30));
  cancel_ = MakeDialogButton(this, W(WordId::Cancel, lang), settings, QRect(340, 240, 90, 30));

  message_ = new QLabel(this);
  message_->setFont(labelFont);
  // The message line goes 26 px above the bottom in network mode (y=514), otherwise just below the
  // buttons at y=270.
  message_->setGeometry(16, input.network ? kNetworkWelcomeHeight - 26 : 270, kWelcomeWidth - 32, 22);
  message_->setStyleSheet(QStringLiteral("color: red;"));
  message_->hide();

  name_->setText(Cp1251Text(InitialWelcomeName(input_, settings.playerName)));
  if (input_.network) {
    // The network name limit replaces the one set at creation; QLineEdit cuts the current text if
    // it is now longer than the new limit.
    name_->setMaxLength(static_cast<int>(kMaxNetworkNameLength));
    AddNetworkFields(labelFont, editFont);
  }
  // For a member seat only the password is typed: the name and the confirmation are fixed, so
  // those fields and their labels are disabled.
  if (IsMemberSeat(input_.seat)) {
    for (QWidget* w : {static_cast<QWidget*>(name_), static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(confirm_),
                       static_cast<QWidget*>(confirmLabel)}) {
      w->setEnabled(false);
    }
    password_->setFocus();
  } else {
    name_->setFocus();
  }

  // Ok and Enter in any of the three fields all go through `TryConfirm`; Cancel rejects without
  // checks.
  connect(ok_, &QPushButton::clicked, this, &WelcomeDialog::TryConfirm);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  for (QLineEdit* edit : {name_, password_, confirm_}) {
    connect(edit, &QLineEdit::returnPressed, this, &WelcomeDialog::TryConfirm);
  }
}

void WelcomeDialog::AddNetworkFields(const QFont& labelFont, const QFont& editFont) {
  const LanguageIndex lang = settings_.languageIndex;
  auto* roles = new QGroupBox(W(WordId::ServerClient, lang), this);
  roles->setFont(labelFont);
  roles->setGeometry(16, 285, 215, 80);
  hostChoice_ = new QRadioButton(W(WordId::ServerCreatesGame, lang), roles);
  guestChoice_ = new QRadioButton(W(WordId::ClientEntersGame, lang), roles);
  auto* column = new QVBoxLayout(roles);
  column->addWidget(hostChoice_);
  column->addWidget(guestChoice_);
  const QMargins margins = column->contentsMargins();
  // Each radio caption is fitted to the group box's inner width, minus the layout margins and a
  // further 4 px.
  for (QRadioButton* choice : {hostChoice_, guestChoice_})
    FitButtonCaption(choice, roles->width() - margins.left() - margins.right() - 4);
  // The button group keeps the two role choices exclusive.
  auto* group = new QButtonGroup(this);
  group->addButton(hostChoice_);
  group->addButton(guestChoice_);

  AddLabel(this, W(WordId::EnterServerIp, lang), labelFont, 245, 285, kWelcomeWidth - 8);
  address_ = AddEdit(this, editFont, 245, 308, 180, 45);
  AddLabel(this, W(WordId::EnterServerPort, lang), labelFont, 245, 338, kWelcomeWidth - 8);
  port_ = AddEdit(this, editFont, 245, 361, 80, 5);
  port_->setText(Cp1251Text(settings_.serverPort));
  // Seeding the last accepted port lets the first rejected edit fall back to the saved port.
  acceptedPort_ = port_->text();
  AddLabel(this, W(WordId::NumberGames, lang), labelFont, 16, 378, 146);
  auto* games = AddEdit(this, editFont, 150, 376, 40, 3);
  games->setText(QStringLiteral("1"));  // a LAN game is one game per connection
  games->setEnabled(false);

  addresses_ = MakeDialogButton(this, W(WordId::ReceiveIpAddresses, lang), settings_, QRect(16, 408, 300, 28));
  auto* help = MakeDialogButton(this, QStringLiteral("?"), settings_, QRect(325, 408, 30, 28));
  // Eight hidden read-only boxes in two columns of 16 px rows; for example, i=5 lands at x=221,
  // y=476. `ListAddresses` fills them in.
  for (int i = 0; i < 8; ++i) {
    auto* box = AddEdit(this, editFont, 16 + (i % 2) * 205, 444 + (i / 2) * 16, 200, 45);
    box->setFixedHeight(16);
    box->setReadOnly(true);
    box->hide();
    addressBoxes_.push_back(box);
  }

  // The fields let through only what an address or a port may hold; each
  // accepted text is remembered at once (the address only for a guest).
  connect(address_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // A rejected edit puts back the last accepted text; `setText` does not emit `textEdited`, so
    // this does not run the handler again.
    if (!AddressFieldAccepts(ToCp1251(text))) {
      address_->setText(acceptedAddress_);
      return;
    }
    acceptedAddress_ = text;
    // Only a guest's address is saved, because the host's field is always emptied.
    if (guestChoice_->isChecked()) settings_.serverAddress = ToCp1251(text);
  });
  connect(port_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!PortFieldAccepts(ToCp1251(text))) {
      port_->setText(acceptedPort_);
      return;
    }
    acceptedPort_ = text;
    settings_.serverPort = ToCp1251(text);
  });
  connect(hostChoice_, &QRadioButton::toggled, this, [this](bool on) { ChooseRole(on); });
  connect(addresses_, &QPushButton::clicked, this, &WelcomeDialog::ListAddresses);
  // Without a program directory in the input, the handbook is looked up next to the running
  // executable; the path is captured by value for the help button.
  const std::filesystem::path programDir =
      input_.programDir.empty() ? std::filesystem::path(QCoreApplication::applicationDirPath().toStdString())
                               : input_.programDir;
  connect(help, &QPushButton::clicked, this, [this, programDir] {
    const HandbookPage page = FindHandbook(programDir, settings_.languageIndex, "network.html");
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.page.string())));
  });
  for (QLineEdit* edit : {address_, port_}) connect(edit, &QLineEdit::returnPressed, this, &WelcomeDialog::TryConfirm);
  // Host is the starting role; `ChooseRole` sets the address field to match it.
  hostChoice_->setChecked(true);
  ChooseRole(true);
}

// Host: the address is disabled and empty. Guest: the saved server address is loaded. In both
// cases this becomes the text a rejected edit falls back to.
void WelcomeDialog::ChooseRole(bool host) {
  address_->setEnabled(!host);
  address_->setText(host ? QString() : Cp1251Text(settings_.serverAddress));
  acceptedAddress_ = address_->text();
}

// Box layout after a call: up to six LAN IPv4 addresses, then the public-address box, then
// loopback. For example, two LAN addresses fill boxes 0–1, the public address takes box 2 and
// loopback takes box 3.
void WelcomeDialog::ListAddresses() {
  for (QLineEdit* box : addressBoxes_) {
    box->clear();
    box->hide();
  }
  std::size_t next = 0;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    // Capping at six keeps the public and loopback boxes within the eight that exist.
    if (next == 6) break;
    if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback()) continue;
    addressBoxes_[next]->setText(a.toString());
    addressBoxes_[next++]->show();
  }
  QLineEdit* publicBox = addressBoxes_[next++];
  publicBox->show();
  QLineEdit* loop = addressBoxes_[next];
  loop->setText(QStringLiteral("127.0.0.1"));
  loop->setToolTip(QStringLiteral("Loop"));
  loop->show();

  // The public address comes from the web service's address page, without
  // waiting for it: the box fills in when the answer arrives, and stays
  // empty on any failure.
  QString service = Cp1251Text(settings_.rankingServiceAddress.plain);
  if (service.isEmpty()) service = Utf8(kDefaultRankingServicePlain);
  auto* web = new QtWebTransport(this);
  HttpRequest request = DownloadRequest(QUrl(service).resolved(QUrl(QStringLiteral("/get_ip.php"))).toString().toStdString());
  request.readTimeoutMs = 5000;
  // The guarded pointer turns null if the box is destroyed before the reply arrives, so the
  // callback then writes nothing.
  QPointer<QLineEdit> target(publicBox);
  web->Send(std::move(request), [target](WebResult reply) {
    // At most 64 bytes of the reply are read as Latin-1, with surrounding whitespace trimmed.
    if (target && reply.ok) target->setText(QString::fromLatin1(reply.body.substr(0, 64)).trimmed());
  });
}

// Lets the owner report a problem after `ConnectRequested`, while the dialog is still open.
void WelcomeDialog::ShowProblem(const QString& text) {
  message_->setText(text);
  message_->show();
}

void WelcomeDialog::TryConfirm() {
  const WelcomeOutcome out =
      CheckWelcome(input_, ToCp1251(name_->text()), ToCp1251(password_->text()), ToCp1251(confirm_->text()));
  // An accepted name is saved into the settings even when the password check below fails.
  if (out.nameAccepted) settings_.playerName = out.playerName;
  if (out.fault != WelcomeFault::kNone) {
    // Every fault other than a bad name or differing passwords is reported as an incorrect
    // password.
    const WordId text = out.fault == WelcomeFault::kIncorrectName     ? WordId::IncorrectName
                        : out.fault == WelcomeFault::kPasswordsDiffer ? WordId::PasswordsDiffer
                                                                      : WordId::IncorrectPassword;
    message_->setText(W(text, settings_.languageIndex));
    message_->show();
    (out.focus == WelcomeField::kName ? name_ : password_)->setFocus();
    return;
  }
  // In network mode the dialog is not accepted here; the owner connects and accepts it on success.
  if (input_.network) {
    const ConnectionCheck net =
        CheckConnection(hostChoice_->isChecked(), ToCp1251(address_->text()), ToCp1251(port_->text()));
    if (net.fault != WelcomeFault::kNone) {
      ShowProblem(W(net.fault == WelcomeFault::kIncorrectIp ? WordId::IncorrectIp : WordId::IncorrectPort,
                    settings_.languageIndex));
      (net.focus == WelcomeField::kAddress ? address_ : port_)->setFocus();
      return;
    }
    message_->hide();
    result_ = out.result;
    emit ConnectRequested(*result_, net.choice);
    return;
  }
  // `Confirmed` is emitted before `accept()`, so receivers run while the dialog is still open.
  result_ = out.result;
  emit Confirmed(*result_);
  accept();
}

}  // namespace quarlo
