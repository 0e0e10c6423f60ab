/*
 * Builds the history window: a list of valid history files on the left and a read-only grid of the
 * chosen file's games on the right. The constructor sizes the window from the list width and the
 * grid width, fills the list, picks a file from the remembered HistoryViewState, shows it, and
 * only then reacts to list selection. ShowFile writes the shown file number back into state_, a
 * reference the caller must keep alive for as long as the window exists. Kind markers colour whole
 * rows.
 */
#include "windows/scores/history_window.h"

#include <QHeaderView>
#include <algorithm>
#include <array>

#include "records/history_file.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/window_dress.h"
#include "ui/win_color.h"

namespace quarlo {
namespace {

constexpr std::array<int, 7> kColumnWidths = {45, 65, 210, 45, 55, 55, 80};
constexpr std::array<WordId, 7> kColumnTitles = {WordId::Time,   WordId::Date,   WordId::Player, WordId::Games,
                                                 WordId::Result, WordId::Rating, WordId::Type};
constexpr int kPlayerColumn = 2;
constexpr int kHeaderHeight = 64;
constexpr int kMargin = 10;
constexpr int kGridHeight = 360;

// The columns sum to 555, so the grid is 555 + 2 + 18 = 575 pixels wide.
int GridWidth() {
  int w = 0;
  for (int c : kColumnWidths) w += c;
  return w + 2 + 18;  // frame and a vertical scroll bar
}

QString FileLabel(int number, const std::string& modified, LanguageIndex language) {
  // The number is zero-padded to four digits, so file 7 reads "I0007 " before its modification
  // text.
  return W(WordId::HistoryFilePrefix, language) + QStringLiteral("I%1 ").arg(number, 4, 10, QLatin1Char('0')) +
         Cp1251Text(modified);
}

}  // namespace

HistoryWindow::HistoryWindow(const std::filesystem::path& programDir, const Settings& settings, HistoryViewState& state,
                             QWidget* parent, const WindowDress& dress)
    : QDialog(parent), programDir_(programDir), language_(settings.languageIndex), state_(state), look_(dress.look) {
  setWindowTitle(W(WordId::HistoryOfGames, language_));

  files_ = ValidHistoryFiles(programDir_);
  const int listWidth = HistoryListWidth(files_.size());
  // With 16 or fewer files the window is 10 + 180 + 10 + 575 + 10 = 785 wide and 64 + 10 + 360 +
  // 10 = 444 high.
  const int width = kMargin + listWidth + kMargin + GridWidth() + kMargin;
  const int height = kHeaderHeight + kMargin + kGridHeight + kMargin;
  SetFixedClient(this, width, height);

  if (dress.look == AuxLook::Purple) PaintPurpleWindow(this, dress.background);
  auto* header = new DressHeader(dress, QStringLiteral("GCap550"), W(WordId::HistoryOfGames, language_).toUpper(),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(36, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, width, kHeaderHeight);
  NoticeMissingGraphicsOnShow(this, settings, dress);

  const int top = kHeaderHeight + kMargin;
  list_ = new QListWidget(this);
  // The list is 40 px shorter than the grid, leaving room for the 30 px OK button below it at top
  // + 330.
  list_->setGeometry(kMargin, top, listWidth, kGridHeight - 40);
  list_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(14, settings.scaleSerif), false));
  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect(kMargin, top + kGridHeight - 30, listWidth, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  grid_ = new QTableWidget(0, static_cast<int>(kColumnWidths.size()), this);
  grid_->setGeometry(kMargin + listWidth + kMargin, top, GridWidth(), kGridHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: #800000; color: #FFFF00; font-weight: bold; "
                     "border: 1px solid #600000; }"));
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The columns are narrow by design: a small font keeps "hh:nn" and the date whole.
  grid_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(11, settings.scaleSerif), false));
  grid_->verticalHeader()->setDefaultSectionSize(18);
  for (std::size_t c = 0; c < kColumnWidths.size(); ++c) {
    grid_->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(W(kColumnTitles[c], language_)));
    grid_->setColumnWidth(static_cast<int>(c), kColumnWidths[c]);
  }

  // With no files, a disabled placeholder item is added and the remembered file is cleared;
  // returning here skips the selection handler entirely.
  if (files_.empty()) {
    auto* none = new QListWidgetItem(W(WordId::NoHistoryFiles, language_), list_);
    none->setFlags(Qt::NoItemFlags);
    state_.currentFile = 0;
    return;
  }
  for (int number : files_) {
    const HistoryCheck check = CheckHistoryFile(programDir_, number);
    new QListWidgetItem(FileLabel(number, check.modified, language_), list_);
  }
  // files_ is non-empty here, so the chosen number is always in it and `at` is a valid position.
  const int chosen = ChooseHistoryFile(files_, state_.currentFile);
  const auto at = std::find(files_.begin(), files_.end(), chosen);
  // The row is set before the handler is connected, so this does not trigger a second ShowFile.
  list_->setCurrentRow(static_cast<int>(at - files_.begin()));
  ShowFile(chosen);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 (no current row) and any row past the list are ignored.
    if (row >= 0 && row < static_cast<int>(files_.size())) ShowFile(files_[static_cast<std::size_t>(row)]);
  });
}

void HistoryWindow::ShowFile(int number) {
  // The number is remembered even when the read fails, so the same file is chosen again next time
  // if it is still valid.
  state_.currentFile = number;
  // Rows are cleared first so that a failed read leaves an empty grid rather than the previous
  // file's games.
  grid_->setRowCount(0);
  const auto rows = ReadHistoryEntries(programDir_, number);
  if (!rows) return;  // changed on disk since the list was made: shown empty

  grid_->setRowCount(static_cast<int>(rows->size()));
  // The grid's own text colour: the window's may be the Purple design's
  // light one, which the white grid would swallow.
  const QColor windowText = grid_->palette().color(QPalette::Text);
  for (std::size_t r = 0; r < rows->size(); ++r) {
    const HistoryRow& row = (*rows)[r];
    const HistoryKindLook kind = HistoryKind(row.kind);
    // Local games take the grid's text colour; the other kinds convert their 0x00BBGGRR value.
    const QColor colour = kind.colour == kWindowTextColour ? windowText : WinColor(kind.colour);
    const std::array<QString, 7> cells = {Cp1251Text(row.time),   Cp1251Text(row.date),   Cp1251Text(row.player),
                                          Cp1251Text(row.games),  Cp1251Text(row.result), Cp1251Text(row.rating),
                                          W(kind.text, language_)};
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // Only the player column keeps its padding and is left-aligned; every other cell is trimmed
      // and centred.
      const bool player = static_cast<int>(c) == kPlayerColumn;
      // The fields are fixed-width; their padding would only push a centred
      // value off centre.
      auto* item = new QTableWidgetItem(player ? cells[c] : cells[c].trimmed());
      item->setTextAlignment(player ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
      item->setForeground(colour);
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  // A single game is not worth a highlight.
  const bool highlight = rows->size() > 1;
  // With zero or one row, selection is turned off; otherwise the first row starts selected.
  grid_->setSelectionMode(highlight ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  if (highlight) grid_->selectRow(0);
}

}  // namespace quarlo
