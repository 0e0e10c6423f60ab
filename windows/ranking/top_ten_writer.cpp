/*
 * Shows the player's cycle score with their passport nick and city, and submits that score once to
 * the ranking service under kWebGameId. The Passport button only emits PassportRequested, and
 * RefreshPassport takes an edited passport back in and re-evaluates whether Send may be pressed.
 * Send, UpdateSend and the reply callback share the sending_ and sent_ flags. Together these flags
 * keep at most one submission in flight and none after a success.
 */
#include "windows/ranking/top_ten_writer.h"

#include <QPointer>

#include "online/account_checks.h"
#include "online/reply_reader.h"
#include "windows/ranking/top_ten_reader.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {
namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 270;
constexpr int kHeaderHeight = 64;

}  // namespace

TopTenWriter::TopTenWriter(const RankingAccess& access, const Settings& settings, int cycleScore, QWidget* parent,
                           const WindowDress& dress)
    : QDialog(parent), access_(access), settings_(settings), score_(cycleScore), queue_(new ReadQueue(this)) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  const bool purple = FrameRankingWindow(this, W(WordId::WorldTopTen, lang), QStringLiteral("GCap300"), 30, settings,
                                         dress, QSize(kWidth, kHeight), kHeaderHeight);

  auto* score = new QLabel(W(WordId::YourScore, lang) + QStringLiteral(": ") + QString::number(cycleScore), this);
  score->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(22, settings.scaleSerif), true));
  score->setAlignment(Qt::AlignCenter);
  score->setGeometry(10, kHeaderHeight + 12, kWidth - 20, 32);
  score->setStyleSheet(purple ? QStringLiteral("color: %1;").arg(kPurpleValue.name()) : QStringLiteral("color: green;"));

  passportLine_ = new QLabel(this);
  passportLine_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), false));
  passportLine_->setAlignment(Qt::AlignCenter);
  passportLine_->setGeometry(10, kHeaderHeight + 52, kWidth - 20, 26);

  status_ = new QLabel(this);
  status_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(18, settings.scaleSerif), true));
  status_->setAlignment(Qt::AlignCenter);
  status_->setGeometry(10, kHeaderHeight + 90, kWidth - 20, 56);
  status_->setWordWrap(true);

  const int y = kHeight - 46;
  send_ = MakeDressedButton(this, W(WordId::Send, lang), settings, dress, QRect(20, y, 120, 30));
  passport_ = MakeDressedButton(this, W(WordId::Passport, lang), settings, dress, QRect(160, y, 120, 30));
  close_ = MakeDressedButton(this, W(WordId::Close, lang), settings, dress, QRect(300, y, 120, 30));
  connect(send_, &QPushButton::clicked, this, &TopTenWriter::Send);
  connect(passport_, &QPushButton::clicked, this, &TopTenWriter::PassportRequested);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  // Fills the passport line and sets the Send button's first enabled state.
  RefreshPassport(settings);
}

void TopTenWriter::RefreshPassport(const Settings& settings) {
  // Only the four passport fields are copied; language, fonts and the other settings stay as they
  // were when the dialog was built.
  settings_.topTenNick = settings.topTenNick;
  settings_.topTenCity = settings.topTenCity;
  settings_.topTenCountry = settings.topTenCountry;
  settings_.topTenSex = settings.topTenSex;
  passportLine_->setText(W(WordId::Nick, ValidLanguage(settings_.languageIndex)) + QStringLiteral(": ") +
                         Cp1251Text(settings_.topTenNick) + QStringLiteral(" / ") + Cp1251Text(settings_.topTenCity));
  UpdateSend();
}

void TopTenWriter::UpdateSend() {
  // Send is enabled only while both nick and city pass the account field checks, no submission is
  // in flight and none has succeeded.
  const bool valid = AccountFieldAccepted(AccountField::Nick, settings_.topTenNick) &&
                     AccountFieldAccepted(AccountField::City, settings_.topTenCity);
  send_->setEnabled(valid && !sent_ && !sending_);
}

void TopTenWriter::Send() {
  // Ignores a second call made before the first answer has come back.
  if (sent_ || sending_) return;
  sending_ = true;
  UpdateSend();
  Submission s;
  s.gid = kWebGameId;
  s.nick = settings_.topTenNick;
  s.city = settings_.topTenCity;
  s.country = settings_.topTenCountry;
  s.score = score_;
  // An empty sex field is sent as 'M'; otherwise only its first character is used.
  s.sex = settings_.topTenSex.empty() ? 'M' : settings_.topTenSex[0];
  s.pw = AccountPwFor(access_.account, s.nick);
  QPointer<TopTenWriter> self(this);
  queue_->Run([self, s](std::function<void()> next) {
    quarlo::Send(*self->access_.transport, self->access_.services.ranking, SubmitScoreRequest(s),
                 [self, next](WebResult result) {
                   if (!self) return;
                   const LanguageIndex lang = ValidLanguage(self->settings_.languageIndex);
                   // The reply's number is the place. A failed request or a body without a number
                   // counts as failure.
                   const std::optional<int> place = result.ok ? ReplyNumber(result.body) : std::nullopt;
                   self->sending_ = false;
                   if (place) {
                     // A success sets sent_ for good, so Send stays disabled. After a failure only
                     // sending_ is cleared, and UpdateSend lets the player try again.
                     self->sent_ = true;
                     self->status_->setStyleSheet(QStringLiteral("color: maroon;"));
                     self->status_->setText(W(WordId::YourPlace, lang) + QStringLiteral(": ") +
                                            QString::number(*place));
                   } else {
                     self->status_->setStyleSheet(QStringLiteral("color: red;"));
                     self->status_->setText(W(WordId::CantWriteResult, lang));
                   }
                   self->UpdateSend();
                   // Listeners get 0 when no place came back.
                   emit self->Answered(place.value_or(0));
                   next();
                 });
  });
}

}  // namespace quarlo
