// The main menu: the club list as buttons, the best cycles, the header row,
// the top ten, options, history, mode, new player and exit buttons, caption
// pictures, two GIF animations, candlesticks with flickering flames and the
// side icons.
#pragma once

#include <QImage>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "records/settings.h"
#include "ui/layout.h"
#include "ui/themed_button.h"

#include "table/movie_painter.h"
#include "table/menu_calendar.h"

namespace quarlo {

// Flame frame for each of the six flame places at a flame phase 0..5.
int FlameFrame(int phase, int place);

// The statistics clock's item for a minute of the hour: 1..7, a new one
// every minute.
inline int StatisticsClockItem(int minute) { return minute % 7 + 1; }

class MenuScreen : public QWidget {
  Q_OBJECT
 public:
  explicit MenuScreen(QWidget* parent = nullptr);

  // Lays the menu out for the settings and fills the club list from the
  // club file in use.
  void Show(const Settings& settings, const Scale& scale, const std::filesystem::path& clubFile);
  // The background out of the packs for the next Show; null: the program's own.
  void SetBackground(const QImage& picture) { packBackground_ = picture; }
  void Tick();
  // The member line shown on a button (for the empty-slot test).
  const std::string& MemberLine(int seat) const { return memberLines_[static_cast<std::size_t>(seat)]; }
  ThemedButton* MemberButton(int seat) { return members_[static_cast<std::size_t>(seat)]; }
  ThemedButton* NewPlayerButton() { return newPlayer_; }
  // The account lamp and its hint: state 1 not signed in, 2 signed in, 3
  // playing for the global rating; `nick` is the signed-in account's.
  void SetAccount(int state, const QString& nick);
  int AccountLampState() const { return accountState_; }
  // The fifth club button showing the account (nick, games in cycle, score,
  // rating) in place of the fifth member; empty gives the member back.
  void SetAccountRow(const QString& row);
  QString IconHint(const QString& name) const;

  // ---- holiday calendar ----
  // Where the calendar pack is looked for: the program directory.
  void SetProgramDir(const std::filesystem::path& dir) { programDir_ = dir; }
  // Where today comes from; the system clock unless a test sets one.
  void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
  const CalendarCards& Calendar() const { return calendar_; }
  // The card the right picture shows, 2 .. last.
  int CalendarCardShown() const { return calendarCard_; }
  bool CalendarTimerRunning() const { return calendarTimer_.isActive(); }
  QRect LeftCandle() const { return candleLeft_; }
  QRect RightCandle() const { return candleRight_; }
  // One step of the 10-second calendar timer.
  void CalendarTick();
  // The statistics clock's figure for `item` as its digits show it ("57",
  // "-12", "3K"), and whose it is; nothing when it could not be read.
  void SetStatisticsFigure(int item, std::optional<std::string> text, const QString& who = {});
  bool ClocksShown() const { return clocks_; }
  QRect CaptionRect() const { return captionRect_; }

 signals:
  void MemberChosen(int seat);  // 1..5, 6 for a new player
  void TopTenClicked();
  void OptionsClicked();
  void HistoryClicked();
  void ModeClicked();
  void ExitClicked();
  // A side icon; `title` names the service it stands for.
  void IconClicked(const QString& name, const QString& title);
  // The statistics clock turned to a new item: its figure is wanted.
  void StatisticsItemDue(int item);
  // The caption picture was clicked: its style moves on.
  void CaptionClicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  ThemedButton* MakeButton(ColorScheme scheme, std::uint32_t text);
  void PlaceIcons();
  void PaintClocks(QPainter& p);

  Settings settings_;
  Scale scale_;
  std::array<ThemedButton*, 6> members_{};
  ThemedButton* newPlayer_;
  ThemedButton* topTen_;
  ThemedButton* options_;
  ThemedButton* exit_;
  ThemedButton* mode_;
  ThemedButton* history_;
  std::array<ThemedButton*, 5> panels_{};
  QLabel* gif1_;
  QLabel* gif2_;
  MoviePainter* movie1_ = nullptr;
  MoviePainter* movie2_ = nullptr;
  struct Icon {
    QLabel* label;
    QString name;
    QString title;
  };
  std::vector<Icon> icons_;
  int accountState_ = 1;
  QString accountNick_;
  QString accountRow_;
  QString memberRow5_;
  void ShowAccountRow();
  void HintIcons();
  std::array<std::string, 6> memberLines_{};
  QImage background_, title_, caption_, elite_, candle_;
  QImage packBackground_;
  std::array<QImage, 6> flames_;
  bool clocks_ = false;
  QRect clock1_, clock2_;
  QLabel* clock2Hint_ = nullptr;
  int flamePhase_ = 0;
  QRect titleRect_, captionRect_, eliteRect_, candleLeft_, candleRight_;
  void BuildStill();
  // Where a candle's flames may be drawn, in menu coordinates.
  QRect FlameArea(const QRect& candle) const;
  static constexpr std::array<QPoint, 3> kFlamePlaces{QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)};
  static constexpr QSize kFlameSize{20, 30};
  QImage still_;  // background, captions and candles at the current size
  int clockMinute_ = -1;
  bool clockColon_ = false;

  // ---- holiday calendar ----
  // Builds today's cards and shows them; false (and nothing shown) without
  // the calendar pack.
  bool ShowCalendar();
  void ShowCalendarCard(int card);
  // The candlesticks, moved outwards by `shift` when the calendar stands
  // beside them, and the clocks that follow them.
  void PlaceCandles(int shift);
  std::filesystem::path programDir_;
  std::function<QDateTime()> clock_;
  CalendarCards calendar_;
  QLabel* calLeft_ = nullptr;
  QLabel* calRight_ = nullptr;
  QTimer calendarTimer_;
  int calendarCard_ = 2;
  int figureItem_ = 0;
  std::optional<std::string> figure_;
  QString figureWho_;
};

}  // namespace quarlo
