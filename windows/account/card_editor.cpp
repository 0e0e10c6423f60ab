/*
 * Builds the card editor from the session's stored card: fourteen line edits, a photo frame and
 * two buttons, with every request going through the window's own WebQueue. "Update info" is queued
 * behind earlier replies. It sends the edited card with the signed-in nick and password, and on
 * success reads the card back into the fields and the session. "Refresh photo" checks the chosen
 * file here before queueing an upload, and then reads the photo again. storedPhoto_ records
 * whether the last read gave a JPEG that loads, rather than the placeholder.
 */
#include "windows/account/card_editor.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QMessageBox>

#include "ui/design_font.h"
#include "windows/account/account_window.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr QSize kPhotoSize(160, 200);

// Field captions and input limits in card order.
struct CardField {
  WordId caption;
  int maxLength;
  std::string ProfileCard::*value;
};
// Filling and saving both run from this table. Entry i belongs to fields_[i], and its member
// pointer reads or writes the matching ProfileCard string, so the count of 14 must match fields_.
constexpr CardField kCardFields[14] = {
    {WordId::YourName, 20, &ProfileCard::name1},          {WordId::YourLastName, 20, &ProfileCard::name2},
    {WordId::BriefInfoAboutYou, 50, &ProfileCard::about}, {WordId::YourPhone, 20, &ProfileCard::telephone},
    {WordId::YourEmail, 50, &ProfileCard::emailO},        {WordId::YourWebSite, 50, &ProfileCard::webSite},
    {WordId::YourSkype, 50, &ProfileCard::skype},         {WordId::YourOK, 50, &ProfileCard::ok},
    {WordId::YourVK, 50, &ProfileCard::vk},               {WordId::YourTelegram, 50, &ProfileCard::telegram},
    {WordId::YourFacebook, 60, &ProfileCard::faceBook},   {WordId::YourTwitter, 50, &ProfileCard::twitter},
    {WordId::YourInstagram, 50, &ProfileCard::instagramm}, {WordId::YourYouTube, 50, &ProfileCard::youTube},
};

}  // namespace

CardEditor::CardEditor(OnlineSession& session, const Settings& settings, QWidget* parent, const WindowDress& dress)
    : QDialog(parent), session_(session), settings_(settings), queue_(new WebQueue(session.Transport(), this)) {
  setWindowTitle(W(WordId::MyAccount, settings_.languageIndex));
  SetFixedClient(this, kWidth, kHeight);
  const QFont bold = DesignFont(settings.fontSerif, ScaledFontHeight(14, settings.scaleSerif), true);
  const int top = DressOnlineWindow(this, settings, dress, QStringLiteral("GCap550"),
                                    W(WordId::MyAccount, settings_.languageIndex), kWidth, queue_);
  inform = [this](const QString& text) { OpenMessage(this, QMessageBox::Warning, text); };
  choosePhoto = [this] {
    return QFileDialog::getOpenFileName(this, W(WordId::RefreshPhoto, settings_.languageIndex), QString(),
                                        QStringLiteral("JPEG (*.jpg *.jpeg)"));
  };

  auto* note = new QLabel(W(WordId::InfoMayBeVisible, settings_.languageIndex), this);
  note->setFont(bold);
  note->setGeometry(10, top, kWidth - 20, 20);
  picture_ = new QLabel(this);
  picture_->setGeometry(10, top + 26, kPhotoSize.width(), kPhotoSize.height());
  picture_->setFrameShape(QFrame::Box);
  photo_ = MakeDressedButton(this, W(WordId::RefreshPhoto, settings_.languageIndex), settings, dress,
                             QRect(10, top + 32 + kPhotoSize.height(), kPhotoSize.width(), 30), 14);

  auto* form = new QWidget(this);
  form->setGeometry(180, top + 22, kWidth - 190, kHeight - top - 80);
  auto* grid = new QGridLayout(form);
  grid->setVerticalSpacing(2);
  // When the session holds no card, every field starts empty.
  const ProfileCard card = session_.Card().value_or(ProfileCard{});
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    grid->addWidget(new QLabel(W(kCardFields[i].caption, settings_.languageIndex)), static_cast<int>(i), 0);
    fields_[i] = new QLineEdit(Cp1251Text(card.*kCardFields[i].value));
    fields_[i]->setMaxLength(kCardFields[i].maxLength);
    grid->addWidget(fields_[i], static_cast<int>(i), 1);
    // textEdited fires only for the player's typing, not for setText, so refilling the fields
    // after a save does not turn the button back on.
    connect(fields_[i], &QLineEdit::textEdited, this, [this] { update_->setEnabled(true); });
  }
  status_ = new QLabel(this);
  status_->setGeometry(10, kHeight - 40, 260, 30);
  update_ = MakeDressedButton(this, W(WordId::UpdateInfo, settings_.languageIndex), settings, dress,
                              QRect(kWidth - 290, kHeight - 42, 150, 32));
  auto* close = MakeDressedButton(this, W(WordId::Close, settings_.languageIndex), settings, dress,
                                  QRect(kWidth - 130, kHeight - 42, 120, 32));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The click goes through Then, so the card is sent only after the replies already queued, such
  // as the opening photo read, are in.
  connect(update_, &QPushButton::clicked, this, [this] { queue_->Then([this] { UpdateClicked(); }); });
  connect(photo_, &QPushButton::clicked, this, [this] { PhotoClicked(); });
  const bool signedIn = session_.User().has_value();
  update_->setEnabled(signedIn);
  photo_->setEnabled(signedIn);
  // The placeholder shows until a read replaces it; with no user the male one is used.
  picture_->setPixmap(QPixmap::fromImage(PhotoPicture({}, signedIn ? session_.User()->sex : 'M').scaled(kPhotoSize, Qt::KeepAspectRatio)));
  // ReadPhoto dereferences the session's user, so it is started only when someone is signed in.
  if (signedIn) ReadPhoto();
}

void CardEditor::Inform(const QString& text) {
  lastMessage_ = text;
  if (inform) inform(text);
}

void CardEditor::UpdateClicked() {
  if (!session_.User()) return;
  ProfileCard card;
  // A new card is filled from scratch: every field is converted to Cp1251, and blank fields are
  // sent as empty strings.
  for (std::size_t i = 0; i < fields_.size(); ++i) card.*kCardFields[i].value = ToCp1251(fields_[i]->text());
  const AccountUser user = *session_.User();
  const std::string address = session_.Services().account;
  // The user and address are copied into the callback, so the readback asks for the card of the
  // account it was saved under.
  queue_->Send(address, SaveCardRequest(user.nick, user.pw, card), [this, user, address](WebResult result) {
    // A failed transport shows NoConnect, and a reply that is not done shows CantWriteResult. In
    // both cases the button stays on, so the player can try again.
    if (!result.ok || !ReplyDone(result.body)) {
      status_->setText(result.ok ? W(WordId::CantWriteResult, settings_.languageIndex)
                                 : W(WordId::NoConnect, settings_.languageIndex));
      return;
    }
    status_->clear();
    update_->setEnabled(false);
    // What the service stored, so the card shows as others will see it.
    queue_->Send(address, ReadCardRequest(user.nick), [this](WebResult r) {
      // A failed or unreadable readback leaves both the edited text and the session's card as they
      // are.
      std::optional<ProfileCard> stored = r.ok ? ReadCardReply(r.body) : std::nullopt;
      if (!stored) return;
      for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Signals are held while each field is refilled, so no handler reacts to these changes
        // made in code.
        const QSignalBlocker block(fields_[i]);
        fields_[i]->setText(Cp1251Text((*stored).*kCardFields[i].value));
      }
      session_.SetCard(std::move(stored));
    });
  });
}

void CardEditor::PhotoClicked() {
  if (!session_.User()) return;
  // Without a chooser, or when the player cancels, the path is empty and nothing is sent.
  const QString path = choosePhoto ? choosePhoto() : QString();
  if (path.isEmpty()) return;
  QFile file(path);
  // At most one byte more than kMaxPhotoBytes is read. An oversized file therefore shows up as too
  // long without being read whole, and a file that does not open gives empty bytes.
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(static_cast<qint64>(kMaxPhotoBytes) + 1) : QByteArray();
  QImage check;
  // All three rejections share one message: no bytes, more than kMaxPhotoBytes bytes, or bytes
  // that do not decode as JPEG.
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) > kMaxPhotoBytes || !check.loadFromData(bytes, "JPG")) {
    Inform(W(WordId::PhotoFormat, settings_.languageIndex));
    return;
  }
  // The checked bytes are carried into the queued step as a string. The user is checked again when
  // the step runs, because the session may have no user by then.
  queue_->Then([this, jpeg = bytes.toStdString()] {
    if (!session_.User()) return;
    const AccountUser user = *session_.User();
    queue_->Send(PhotoUploadRequest(session_.Addresses().avatars, user.nick, user.pw, jpeg), [this](WebResult result) {
      if (!result.ok || !ReplyDone(result.body)) {
        Inform(W(WordId::PhotoUploadFailed, settings_.languageIndex));
        return;
      }
      // After a successful upload, the photo button stays off for the rest of this window, and the
      // stored photo is downloaded to show what the service kept.
      photo_->setEnabled(false);
      ReadPhoto();
    });
  });
}

// Requires a signed-in user. The photo is fetched from the avatars address under the user's nick.
void CardEditor::ReadPhoto() {
  const AccountUser user = *session_.User();
  queue_->Send(DownloadRequest(PhotoAddress(session_.Addresses().avatars, user.nick)), [this, user](WebResult result) {
    QImage probe;
    // True only when the download succeeded and decodes as JPEG. Otherwise PhotoPicture falls back
    // to the placeholder for the user's sex, so the flag and the picture agree.
    storedPhoto_ = result.ok && probe.loadFromData(reinterpret_cast<const uchar*>(result.body.data()),
                                                   static_cast<int>(result.body.size()), "JPG");
    const QImage photo = PhotoPicture(result.ok ? result.body : std::string(), user.sex);
    picture_->setPixmap(QPixmap::fromImage(photo.scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  });
}

}  // namespace quarlo
