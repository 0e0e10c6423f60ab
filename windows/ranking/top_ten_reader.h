// The world top ten reader (TFormServerRead): seven tables, one shown at a
// time: the best-rated accounts, the three cycle score tables (account,
// Windows, Android), the tournament's best, and the two local club files'
// best cycles. A side panel shows, for a score table, how many results it
// holds and the rows around the player.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <vector>

#include "windows/ranking/ranking_access.h"
#include "windows/ranking/read_queue.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kTopTenReaderDress = {"GFormTopTen", "", "WorldTopTen1", "GLenta380x120",
                                                  "GFormTopTenL"};

enum class TopTenTable {
  AccountRating = 1,
  AccountScore = 2,
  WindowsScore = 3,
  AndroidScore = 4,
  Tournament = 5,
  LocalGames = 6,
  NetGames = 7,
};

// The table a remembered choice stands for: table 3 for anything unknown.
TopTenTable TopTenChoice(int remembered);
// The score table's gid, or 0 for the tables that are no score table.
int ScoreTableGid(TopTenTable table);

// One row as the reader shows it; texts for the screen.
struct TopTenLine {
  QString place, flag, nick, city, value;
};

// The rows of a table, or "No Connect" when its read failed.
class TopTenRows : public QWidget {
 public:
  explicit TopTenRows(const Settings& settings, QWidget* parent);
  void ShowRows(std::vector<TopTenLine> rows);
  void ShowFailure();
  void ShowWaiting();
  const std::vector<TopTenLine>& Rows() const { return rows_; }
  bool Failed() const { return failed_; }
  bool Waiting() const { return waiting_; }
  QColor textColour = Qt::black;
  QColor podiumColour{0xC0, 0, 0};  // the first three places
  bool compact = false;  // place, nick and value only

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Settings settings_;
  std::vector<TopTenLine> rows_;
  bool failed_ = false;
  bool waiting_ = false;
};

class TopTenReader : public QDialog {
  Q_OBJECT
 public:
  // `lastChoice` is where the run remembers the table shown last.
  TopTenReader(const RankingAccess& access, const Settings& settings, int& lastChoice, QWidget* parent = nullptr,
               const WindowDress& dress = {});

  void Choose(TopTenTable table);
  TopTenTable Current() const { return current_; }
  TopTenRows* Rows() const { return rows_; }
  TopTenRows* Neighbours() const { return neighbours_; }
  QLabel* GamesCount() const { return count_; }
  QLabel* TableTitle() const { return title_; }
  ThemedButton* CloseButton() const { return close_; }
  QAbstractButton* Choice(TopTenTable table) const;
  // The tournament table's order: 's' score, 'r' rating, 'k' games.
  void ChooseTournamentKind(char kind);
  char TournamentKind() const { return tournamentKind_; }

 signals:
  // A table's rows are on screen (ok) or "No Connect" is (not ok).
  void TableShown(int table, bool ok);
  // The side panel's count and neighbourhood are in.
  void SidePanelShown(int table);

 private:
  void Load(TopTenTable table);
  void LoadSide(TopTenTable table);
  void ShowLocal(TopTenTable table);

  RankingAccess access_;
  Settings settings_;
  int& lastChoice_;
  TopTenTable current_ = TopTenTable::WindowsScore;
  ReadQueue* queue_;
  QButtonGroup* choices_;
  QLabel* title_;
  TopTenRows* rows_;
  QLabel* count_;
  TopTenRows* neighbours_;
  QLabel* sideTitle_;
  ThemedButton* close_;
  QButtonGroup* kinds_;
  std::vector<QWidget*> kindButtons_;
  char tournamentKind_ = 's';
};

}  // namespace quarlo
