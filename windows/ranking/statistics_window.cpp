/*
 * Shows the world statistics in ten rows and lets the player send one like. The constructor builds
 * the frame, rows and buttons, then Load queues the statistics read; Show fills the rows, or puts
 * an error in the first, and enables the like button unless a like was already sent. Like settles
 * a nick from the account, the stored passport nick or askNick, then queues the like request
 * behind any read in progress. Replies that arrive after the window is gone are dropped through
 * QPointer checks.
 */
#include "windows/ranking/statistics_window.h"

#include <QInputDialog>
#include <QPointer>

#include "online/account_checks.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/notice_window.h"

namespace quarlo {
namespace {

constexpr int kWidth = 470;
constexpr int kHeight = 430;
constexpr int kHeaderHeight = 64;
constexpr int kRowTop = 76;
constexpr int kRowStep = 27;

// The order of these rows fixes the value order in Show: rows 4 to 9 take counters 0 to 5 in turn.
constexpr std::array<WordId, 10> kRows = {
    WordId::NumberOfStarts, WordId::NumberOfUniqueStarts, WordId::Likes,       WordId::LastLike,
    WordId::GamesWithPc,    WordId::CyclesWithPc,         WordId::PeopleWins,  WordId::PeopleLosses,
    WordId::GamesNet,       WordId::GamesOnline};

// The footer names the version the counts began with as this program knows
// it.
QString SinceText(LanguageIndex language) {
  QString text = W(WordId::StatisticsSince, language);
  // Only an exact "5.2" in the translated text is replaced; a text without it is shown unchanged.
  return text.replace(QStringLiteral("5.2"), QStringLiteral("5.6"));
}

}  // namespace

StatisticsWindow::StatisticsWindow(const RankingAccess& access, Settings& settings, std::function<void()> save,
                                   QWidget* parent, const WindowDress& dress)
    : QDialog(parent), access_(access), settings_(settings), save_(std::move(save)), queue_(new ReadQueue(this)) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  const bool purple = FrameRankingWindow(this, W(WordId::Statistics, lang), QStringLiteral("GCap300"), 36, settings,
                                         dress, QSize(kWidth, kHeight), kHeaderHeight);

  const QFont rowFont = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), false);
  const QFont valueFont = DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), true);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const int y = kRowTop + static_cast<int>(i) * kRowStep;
    titles_[i] = new QLabel(W(kRows[i], lang), this);
    titles_[i]->setFont(rowFont);
    titles_[i]->setGeometry(16, y, 300, 24);
    values_[i] = new QLabel(QStringLiteral("..."), this);
    values_[i]->setFont(valueFont);
    values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_[i]->setStyleSheet(purple ? QStringLiteral("color: %1;").arg(kPurpleValue.name())
                                     : QStringLiteral("color: navy;"));
    values_[i]->setGeometry(300, y, 154, 24);
  }
  auto* since = new QLabel(SinceText(lang), this);
  since->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(13, settings.scaleSerif), false));
  since->setAlignment(Qt::AlignCenter);
  // The footer sits just below the tenth row: 76 + 10 × 27 + 4 = 350.
  since->setGeometry(10, kRowTop + 10 * kRowStep + 4, kWidth - 20, 20);

  like_ =
      MakeDressedButton(this, W(WordId::ILikeThisGame, lang), settings, dress, QRect(16, kHeight - 44, 220, 30), 16);
  like_->setEnabled(false);  // until the counts are in
  connect(like_, &QPushButton::clicked, this, &StatisticsWindow::Like);
  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect(kWidth - 106, kHeight - 44, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();

  // The default nick prompt returns nothing on Cancel and shows a refusal reason, when one is
  // given, above the label.
  askNick = [this](const QString& current, const QString& reason) -> std::optional<QString> {
    bool ok = false;
    QString label = W(WordId::Nick, ValidLanguage(settings_.languageIndex));
    if (!reason.isEmpty()) label = reason + QStringLiteral("\n\n") + label;
    const QString nick = QInputDialog::getText(this, windowTitle(), label, QLineEdit::Normal, current, &ok);
    if (!ok) return std::nullopt;
    return nick;
  };
  Load();
}

void StatisticsWindow::Load() {
  QPointer<StatisticsWindow> self(this);
  queue_->Run([self](std::function<void()> next) {
    // The step uses self unchecked because the queue is this window's child and runs steps only
    // while it exists; the reply can come later, so it checks again.
    Send(*self->access_.transport, self->access_.services.statistics, ReadStatisticsRequest(),
         [self, next](WebResult result) {
           if (!self) return;
           self->Show(result.ok ? ReadStatisticsReply(result.body) : std::nullopt);
           next();
         });
  });
}

void StatisticsWindow::Show(const std::optional<WorldStatistics>& stats) {
  stats_ = stats;
  loaded_ = true;
  // loaded_ is set on failure too, so it means a reply came, not that counts are known.
  if (!stats) {
    // The first row says what went wrong; the others stay empty.
    for (QLabel* v : values_) v->clear();
    values_[0]->setText(W(WordId::NoConnect, ValidLanguage(settings_.languageIndex)));
    values_[0]->setStyleSheet(QStringLiteral("color: red;"));
    emit Read(false);
    return;
  }
  const std::array<QString, 10> texts = {
      QString::number(stats->starts),      QString::number(stats->uniqueStarts), QString::number(stats->likes),
      Cp1251Text(stats->lastLike),         QString::number(stats->counters[0]), QString::number(stats->counters[1]),
      QString::number(stats->counters[2]), QString::number(stats->counters[3]), QString::number(stats->counters[4]),
      QString::number(stats->counters[5])};
  for (std::size_t i = 0; i < texts.size(); ++i) values_[i]->setText(texts[i]);
  like_->setEnabled(!settings_.likeSent);
  emit Read(true);
}

std::optional<std::string> StatisticsWindow::PassportNickForLike() {
  const auto usable = [](const std::string& nick) {
    return nick != kDefaultTopTenNick && AccountFieldAccepted(AccountField::Nick, nick);
  };
  // A stored nick is used without asking when it is not the default top-ten nick and passes the
  // account nick check.
  if (usable(settings_.topTenNick)) return settings_.topTenNick;
  // A like carries a name of the player's own: the passport gets one first,
  // and each refusal says why.
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  QString typed;
  QString reason;
  for (;;) {
    const std::optional<QString> answer = askNick(typed, reason);
    if (!answer) return std::nullopt;
    typed = answer->trimmed();
    // The check runs on the Windows-1251 bytes, the form that is stored and sent.
    const std::string bytes = ToCp1251(typed);
    if (usable(bytes)) {
      settings_.topTenNick = bytes;
      return bytes;
    }
    // The loop ends only on Cancel or an accepted nick; the typed text is offered again, with the
    // reason it was refused.
    reason = W(bytes == kDefaultTopTenNick ? WordId::LikeNickNotIncognito : WordId::LikeNickInvalid, lang);
  }
}

void StatisticsWindow::Like() {
  if (settings_.likeSent) return;
  // A non-empty account nick is used as it is, without the usable check.
  std::optional<std::string> chosen = accountNick_.empty() ? PassportNickForLike() : accountNick_;
  if (!chosen) return;
  const std::string nick = *chosen;
  // The button goes off before the request is queued, so a second click cannot queue another like;
  // it comes back only on failure.
  like_->setEnabled(false);
  QPointer<StatisticsWindow> self(this);
  queue_->Run([self, nick](std::function<void()> next) {
    Send(*self->access_.transport, self->access_.services.statistics, LikeRequest(nick, AccountPwFor(self->access_.account, nick)),
         [self, nick, next](WebResult result) {
           if (!self) return;
           const bool ok = result.ok && ReplyDone(result.body);
           if (ok) {
             self->settings_.likeSent = true;
             if (self->stats_) {
               // The shown count is the loaded count plus one rather than a fresh read, and row 3
               // shows this nick as the last like.
               self->values_[2]->setText(QString::number(self->stats_->likes + 1));
               self->values_[3]->setText(Cp1251Text(nick));
             }
           } else {
             self->like_->setEnabled(true);
             ShowNotice(self, self->settings_,
                        W(WordId::CantConnectServer, ValidLanguage(self->settings_.languageIndex)));
           }
           // The nick the passport got is kept either way; the flag only
           // after the service counted the like.
           if (self->save_) self->save_();
           emit self->LikeAnswered(ok);
           // next() runs on both outcomes, so later queued requests still go out.
           next();
         });
  });
}

}  // namespace quarlo
