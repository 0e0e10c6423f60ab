/*
 * Builds and fills the world top ten window: a column of seven radio buttons picks the table, a
 * TopTenRows widget paints its rows, and for score tables a side panel shows the result count and
 * the rows around the player. Choose is the single entry point: it records the choice, resets the
 * caption and what is visible, then either reads a local club file at once or queues network reads
 * on the dialog's ReadQueue. Each queued step and reply callback first checks, through a QPointer,
 * that the dialog still exists and that the same table is still chosen before touching widgets.
 * Replies for an abandoned choice are dropped, but the queue still moves on.
 */
#include "windows/ranking/top_ten_reader.h"

#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include "online/reply_reader.h"
#include "records/club_file.h"
#include "resources/countries.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"

namespace quarlo {
namespace {

// Fixed dialog size and layout metrics in pixels. The rows widget is ten kRowHeight rows tall, and
// the tournament order buttons sit just below it.
constexpr int kWidth = 800;
constexpr int kHeight = 470;
constexpr int kHeaderHeight = 64;
constexpr int kRowHeight = 26;

// Captions follow the TopTenTable values 1 to 7, so a table's caption is at its value minus one.
constexpr std::array<WordId, 7> kTableTitles = {
    WordId::TopTenAccountRating, WordId::TopTenAccountScore,     WordId::TopTenWindowsScore,
    WordId::TopTenAndroidScore,  WordId::TopTenOnlineTournament, WordId::TopTenLocalGames,
    WordId::TopTenNetGames};

// The flag of a country as the passport (code) or the account (picture
// name) submitted it; empty when there is none.
QString FlagPicture(const std::string& country) {
  const std::string_view flag = CountryFlagName(country);
  return QString::fromLatin1(flag.data(), static_cast<qsizetype>(flag.size()));
}

// A field holding only "#" is shown blank; any other text goes through Cp1251Text.
QString Shown(const std::string& text) { return text == "#" ? QString() : Cp1251Text(text); }

}  // namespace

// Values outside 1..7 fall back to WindowsScore: a remembered 0 or 9 gives table 3, while 5 gives
// Tournament.
TopTenTable TopTenChoice(int remembered) {
  return remembered >= 1 && remembered <= 7 ? static_cast<TopTenTable>(remembered) : TopTenTable::WindowsScore;
}

// Only the three score tables map to a gid. Choose uses a 0 result to hide the side panel.
int ScoreTableGid(TopTenTable table) {
  switch (table) {
    case TopTenTable::AccountScore: return kAccountTableId;
    case TopTenTable::WindowsScore: return kWebGameId;
    case TopTenTable::AndroidScore: return kAndroidTableId;
    default: return 0;
  }
}

TopTenRows::TopTenRows(const Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {}

// Clearing both flags lets paintEvent draw the rows; update only schedules the repaint.
void TopTenRows::ShowRows(std::vector<TopTenLine> rows) {
  rows_ = std::move(rows);
  failed_ = waiting_ = false;
  update();
}

void TopTenRows::ShowFailure() {
  rows_.clear();
  failed_ = true;
  waiting_ = false;
  update();
}

void TopTenRows::ShowWaiting() {
  rows_.clear();
  failed_ = false;
  waiting_ = true;
  update();
}

// Failure or waiting replaces the rows with one centred message in the decor font, red for
// failure. Otherwise each row gets a band of step pixels from the top, so ten full rows fill 260
// pixels and compact rows are 20 high.
void TopTenRows::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  if (failed_ || waiting_) {
    p.setFont(DesignFont(settings_.fontDecor, ScaledFontHeight(compact ? 16 : 28, settings_.scaleDecor), true));
    p.setPen(failed_ ? QColor(Qt::red) : textColour);
    p.drawText(rect(), Qt::AlignCenter, W(failed_ ? WordId::NoConnect : WordId::PleaseWait, lang));
    return;
  }
  const QFont font = DesignFont(settings_.fontSerif, ScaledFontHeight(compact ? 13 : 16, settings_.scaleSerif), true);
  p.setFont(font);
  const int step = compact ? 20 : kRowHeight;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const TopTenLine& r = rows_[i];
    const int y = static_cast<int>(i) * step;
    // The first three places stand out.
    p.setPen(r.place.toInt() >= 1 && r.place.toInt() <= 3 ? podiumColour : textColour);
    const QRect line(0, y, width(), step);
    if (compact) {
      // Shrinking the right edge by width minus 34 leaves a 34-pixel box for the place, as in the
      // full layout. The value is right-aligned over the whole line, while the nick stops 60
      // pixels from the right.
      p.drawText(line.adjusted(0, 0, -width() + 34, 0), Qt::AlignRight | Qt::AlignVCenter, r.place + ".");
      p.drawText(line.adjusted(40, 0, -60, 0), Qt::AlignLeft | Qt::AlignVCenter, r.nick);
      p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, r.value);
      continue;
    }
    p.drawText(QRect(0, y, 34, step), Qt::AlignRight | Qt::AlignVCenter, r.place + ".");
    if (!r.flag.isEmpty()) {
      // A flag name without a built-in picture draws nothing; an image that is found is centred
      // vertically in the row.
      const QImage flag = BuiltInPicture(r.flag);
      if (!flag.isNull()) p.drawImage(QPoint(44, y + (step - flag.height()) / 2), flag);
    }
    p.drawText(QRect(70, y, 120, step), Qt::AlignLeft | Qt::AlignVCenter, r.nick);
    // Cities are cut with an ellipsis to their 96-pixel column so they stay clear of the
    // right-aligned value.
    p.drawText(QRect(194, y, 96, step), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(r.city, Qt::ElideRight, 96));
    p.drawText(QRect(290, y, width() - 290, step), Qt::AlignRight | Qt::AlignVCenter, r.value);
  }
}

TopTenReader::TopTenReader(const RankingAccess& access, const Settings& settings, int& lastChoice, QWidget* parent,
                           const WindowDress& dress)
    : QDialog(parent), access_(access), settings_(settings), lastChoice_(lastChoice), queue_(new ReadQueue(this)) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  // The returned flag selects the purple colour scheme used for the captions and row colours
  // below.
  const bool purple = FrameRankingWindow(this, W(WordId::WorldTopTen, lang), QStringLiteral("GCap550"), 36, settings,
                                         dress, QSize(kWidth, kHeight), kHeaderHeight);
  const QColor text = purple ? kPurpleText : QColor(0, 0, 0x80);

  choices_ = new QButtonGroup(this);
  const QFont choiceFont = DesignFont(settings.fontSerif, ScaledFontHeight(12, settings.scaleSerif), true);
  for (int i = 0; i < 7; ++i) {
    auto* radio = new QRadioButton(W(kTableTitles[static_cast<std::size_t>(i)], lang), this);
    radio->setFont(choiceFont);
    radio->setGeometry(10, kHeaderHeight + 18 + 40 * i, 245, 30);
    FitButtonCaption(radio, radio->width());
    if (purple) radio->setStyleSheet(QStringLiteral("color: %1;").arg(kPurpleText.name()));
    // Button ids 1..7 equal the TopTenTable values, so idClicked's id casts straight to the enum
    // and Choice can look a button up by table.
    choices_->addButton(radio, i + 1);
  }
  connect(choices_, &QButtonGroup::idClicked, this, [this](int id) { Choose(static_cast<TopTenTable>(id)); });

  title_ = new QLabel(this);
  title_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), true));
  title_->setAlignment(Qt::AlignCenter);
  title_->setGeometry(265, kHeaderHeight + 8, 340, 26);
  if (purple) title_->setStyleSheet(QStringLiteral("color: %1;").arg(kPurpleValue.name()));

  rows_ = new TopTenRows(settings, this);
  rows_->textColour = text;
  if (purple) rows_->podiumColour = kPurpleAlarm;
  rows_->setGeometry(265, kHeaderHeight + 40, 340, 10 * kRowHeight);

  sideTitle_ = new QLabel(this);
  sideTitle_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(14, settings.scaleSerif), true));
  sideTitle_->setGeometry(615, kHeaderHeight + 8, 175, 26);
  count_ = new QLabel(this);
  count_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(13, settings.scaleSerif), false));
  count_->setGeometry(615, kHeaderHeight + 36, 175, 22);
  neighbours_ = new TopTenRows(settings, this);
  neighbours_->compact = true;
  neighbours_->textColour = text;
  if (purple) neighbours_->podiumColour = kPurpleAlarm;
  neighbours_->setGeometry(615, kHeaderHeight + 64, 175, 200);
  if (purple)
    for (QLabel* l : {sideTitle_, count_}) l->setStyleSheet(QStringLiteral("color: %1;").arg(kPurpleText.name()));

  // The tournament's table in three orders.
  kinds_ = new QButtonGroup(this);
  // The order letter doubles as the button id in kinds_, so idClicked yields the char directly.
  // 's' starts checked to match tournamentKind_.
  const std::pair<WordId, char> kinds[] = {{WordId::Score, 's'}, {WordId::Rating, 'r'}, {WordId::Games, 'k'}};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(W(kinds[i].first, lang), this);
    radio->setFont(choiceFont);
    radio->setGeometry(275 + 110 * i, kHeaderHeight + 46 + 10 * kRowHeight, 105, 26);
    FitButtonCaption(radio, radio->width());
    if (purple) radio->setStyleSheet(QStringLiteral("color: %1;").arg(kPurpleText.name()));
    radio->setChecked(i == 0);
    kinds_->addButton(radio, kinds[i].second);
    kindButtons_.push_back(radio);
  }
  connect(kinds_, &QButtonGroup::idClicked, this, [this](int id) { ChooseTournamentKind(static_cast<char>(id)); });

  close_ = MakeDressedButton(this, W(WordId::Close, lang), settings, dress, QRect(kWidth - 116, kHeight - 44, 100, 30));
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  close_->setFocus();

  // Showing the remembered table starts its read as soon as the window is built; an out-of-range
  // value shows table 3.
  Choose(TopTenChoice(lastChoice_));
}

QAbstractButton* TopTenReader::Choice(TopTenTable table) const { return choices_->button(static_cast<int>(table)); }

void TopTenReader::ChooseTournamentKind(char kind) {
  // Unknown letters are ignored. Checking the button keeps the radio row in step when the order is
  // set from code. The table is re-read only while the tournament is on screen; otherwise the new
  // order is used on the next Choose.
  if (kind != 's' && kind != 'r' && kind != 'k') return;
  tournamentKind_ = kind;
  if (QAbstractButton* b = kinds_->button(kind); b && !b->isChecked()) b->setChecked(true);
  if (current_ == TopTenTable::Tournament) Choose(TopTenTable::Tournament);
}

void TopTenReader::Choose(TopTenTable table) {
  current_ = table;
  // Writes through the caller's reference, so the last table shown outlives the dialog.
  lastChoice_ = static_cast<int>(table);
  if (QAbstractButton* b = Choice(table); b && !b->isChecked()) b->setChecked(true);
  // The index is the enum value minus one: Tournament (5) shows kTableTitles[4].
  title_->setText(W(kTableTitles[static_cast<std::size_t>(table) - 1], ValidLanguage(settings_.languageIndex)));
  const bool side = ScoreTableGid(table) != 0;
  // The count and neighbourhood show only for score tables, and the order buttons only for the
  // tournament.
  for (QWidget* w : std::initializer_list<QWidget*>{sideTitle_, count_, neighbours_}) w->setVisible(side);
  for (QWidget* w : kindButtons_) w->setVisible(table == TopTenTable::Tournament);
  // The two club tables are read from files in the program directory, with no request and no
  // waiting message.
  if (table == TopTenTable::LocalGames || table == TopTenTable::NetGames) {
    ShowLocal(table);
    return;
  }
  rows_->ShowWaiting();
  Load(table);
  // The side reads are queued after the table read on the same queue.
  if (side) LoadSide(table);
}

void TopTenReader::ShowLocal(TopTenTable table) {
  std::vector<TopTenLine> lines;
  const auto club = ReadClub(ClubFilePath(access_.programDir, table == TopTenTable::NetGames));
  if (!club.ok()) {
    rows_->ShowFailure();
    emit TableShown(static_cast<int>(table), false);
    return;
  }
  // place counts every slot, empty ones too, so a filled entry keeps its slot's number. With slot
  // 1 empty and slot 2 filled, the only row reads "2".
  int place = 0;
  for (const auto& entry : club.value().topTen) {
    ++place;
    if (!entry) continue;
    lines.push_back({QString::number(place), {}, Cp1251Text(entry->name), {}, QString::number(entry->score)});
  }
  rows_->ShowRows(std::move(lines));
  emit TableShown(static_cast<int>(table), true);
}

void TopTenReader::Load(TopTenTable table) {
  QPointer<TopTenReader> self(this);
  // The order is captured now. If the player switches order before this step runs or its answer
  // arrives, wanted turns false and the result is discarded.
  const char kind = tournamentKind_;
  // Only the choice still on screen is read and shown.
  auto wanted = [self, table, kind] {
    return self && self->current_ == table && (table != TopTenTable::Tournament || self->tournamentKind_ == kind);
  };
  queue_->Run([self, table, wanted](std::function<void()> next) {
    // A stale step still calls next so later queued reads are not held up.
    if (!wanted()) return next();
    ServiceRequest request;
    std::string address = self->access_.services.ranking;
    // The best-rated list comes from the account service and the tournament from its own address.
    // Every other table is a score table read from the ranking service by its gid.
    if (table == TopTenTable::AccountRating) {
      request = BestRatedRequest();
      address = self->access_.services.account;
    } else if (table == TopTenTable::Tournament) {
      request = TournamentTopTenRequest(self->tournamentKind_);
      address = self->access_.tournament;
    } else {
      request = ReadScoreTableRequest(ScoreTableGid(table));
    }
    Send(*self->access_.transport, address, request, [self, table, next, wanted](WebResult result) {
      if (!self) return;
      if (wanted()) {
        std::vector<TopTenLine> lines;
        // A reply counts as holding rows only when its body contains '$'.
        const bool readable = result.ok && result.body.find('$') != std::string::npos;
        if (readable && table == TopTenTable::AccountRating) {
          // Places are counted here instead of read from the reply, skipping entries whose nick is
          // "#". With entries A, "#", B the rows are 1 A and 2 B.
          int place = 0;
          for (const RatedPlayer& r : ReadBestRatedReply(result.body)) {
            if (r.nick == "#") continue;
            lines.push_back({QString::number(++place), FlagPicture(r.country), Shown(r.nick), Shown(r.city),
                             QString::number(r.rating, 'f', 2)});
          }
        } else if (readable && table == TopTenTable::Tournament) {
          for (const TournamentTopRow& r : ReadTournamentTopTenReply(result.body))
            lines.push_back({QString::number(r.place), FlagPicture(r.country), Shown(r.nick), Shown(r.city),
                             Shown(r.value)});
        } else if (readable) {
          for (const ScoreRow& r : ReadScoreTableReply(result.body))
            lines.push_back({QString::number(r.place), FlagPicture(r.country), Shown(r.nick), Shown(r.city),
                             QString::number(r.score)});
        }
        // An empty table answers with its bare terminator: no rows, no
        // failure.
        const bool ok = result.ok && (readable || result.body.find('*') != std::string::npos);
        if (ok)
          self->rows_->ShowRows(std::move(lines));
        else
          self->rows_->ShowFailure();
        emit self->TableShown(static_cast<int>(table), ok);
      }
      // next runs whether or not the answer was shown, but not once the dialog is gone.
      next();
    });
  });
}

void TopTenReader::LoadSide(TopTenTable table) {
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  const int gid = ScoreTableGid(table);
  // The count shows "..." until its reply arrives.
  count_->setText(W(WordId::NumberOfGames, lang) + QStringLiteral(": ..."));
  neighbours_->ShowWaiting();
  // The player: the account for its own table, the passport elsewhere.
  std::string nick = settings_.topTenNick, city = settings_.topTenCity;
  // For the account table the signed-in account identifies the player. With no account the nick is
  // empty, and the neighbourhood is shown empty without a request.
  if (table == TopTenTable::AccountScore) {
    nick = access_.account ? access_.account->nick : std::string();
    city = access_.account ? access_.account->city : std::string();
  }
  sideTitle_->setText(W(WordId::YourPlace, lang));
  QPointer<TopTenReader> self(this);
  // The count and the neighbourhood are two separate queued steps. Each checks only the table, not
  // the tournament order, because side panels appear only for score tables.
  queue_->Run([self, table, gid](std::function<void()> next) {
    if (!self || self->current_ != table) return next();
    Send(*self->access_.transport, self->access_.services.ranking, CountResultsRequest(gid),
         [self, table, next](WebResult result) {
           if (!self) return;
           if (self->current_ == table) {
             const LanguageIndex lang = ValidLanguage(self->settings_.languageIndex);
             // A failed request or a reply without a number shows NoConnect in place of the count.
             const std::optional<int> n = result.ok ? ReplyNumber(result.body) : std::nullopt;
             self->count_->setText(W(WordId::NumberOfGames, lang) + QStringLiteral(": ") +
                                   (n ? QString::number(*n) : W(WordId::NoConnect, lang)));
           }
           next();
         });
  });
  queue_->Run([self, table, gid, nick, city](std::function<void()> next) {
    if (!self || self->current_ != table) return next();
    // With no nick there is nothing to look up: an empty list is shown, and SidePanelShown still
    // fires.
    if (nick.empty()) {
      self->neighbours_->ShowRows({});
      emit self->SidePanelShown(static_cast<int>(table));
      return next();
    }
    Send(*self->access_.transport, self->access_.services.ranking, NeighbourhoodRequest(gid, nick, city),
         [self, table, next](WebResult result) {
           if (!self) return;
           if (self->current_ == table) {
             if (!result.ok) {
               self->neighbours_->ShowFailure();
             } else {
               std::vector<TopTenLine> lines;
               // Neighbourhood rows are parsed like score table rows but carry no flag, which the
               // compact layout does not draw.
               for (const ScoreRow& r : ReadScoreTableReply(result.body))
                 lines.push_back({QString::number(r.place), {}, Shown(r.nick), Shown(r.city), QString::number(r.score)});
               self->neighbours_->ShowRows(std::move(lines));
             }
             emit self->SidePanelShown(static_cast<int>(table));
           }
           next();
         });
  });
}

}  // namespace quarlo
