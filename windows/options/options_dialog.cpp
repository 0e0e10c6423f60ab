/*
 * Builds the options dialog from tab pages whose controls edit a shared Settings object in place,
 * emitting a signal for each change other windows must follow. The constructor builds every page,
 * fills the controls from the settings, labels them in the chosen language, dresses the window in
 * its design, draws the card preview and disables the buttons of packs already present. A syncing_
 * flag is raised with std::exchange around each programmatic update, so that control signals do
 * not write back into the settings. Pack buttons start downloads through a LibraryDownload that is
 * created on the first click. Its Finished signal refreshes the buttons and asks for a sound cue.
 */
#include "windows/options/options_dialog.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QMovie>
#include <QPainter>
#include <QShowEvent>
#include <QSlider>

#include <utility>

#include "engine/cards.h"
#include "online/qt_web_transport.h"
#include "resources/languages.h"
#include "resources/packs/library_search.h"
#include "resources/pictures/pictures.h"
#include "ui/card_pictures.h"
#include "ui/cursors.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/notice_window.h"
#include "windows/options/speed_window.h"
#include "ui/layout.h"
#include "windows/options/library_download.h"
#include "ui/pack_pictures.h"

namespace quarlo {
namespace {

// Fixed client width; the tab bar fit, the header, the OK button and the flag are all placed from
// it.
constexpr int kWidth = 500;
constexpr DressNames kOptionsDress = {"GFormOpt", "GFormOpt", "Options", "GLenta280x090", "GFormOpt"};

// The tab kept for the next opening in this run.
int rememberedTab = 0;

// Names of the card-face sets in list order; Relabel sets the text of row i from entry i, and the
// chosen row is stored as cardFaceSet.
constexpr std::array<WordId, 48> kFaceNames = {
    WordId::Classical1,      WordId::Medieval1,           WordId::Modern,          WordId::AncientEgypt,
    WordId::Baronesse,       WordId::Celtic,              WordId::Corona,          WordId::Crown,
    WordId::EnglishPattern,  WordId::Frankfurt,           WordId::HistoricalCostumes, WordId::NativeAmericans,
    WordId::OldGardenRoses,  WordId::Parrots,             WordId::Royal,           WordId::Shakespeare,
    WordId::BigBen,          WordId::FourReigns,          WordId::LargePrintLondon, WordId::Classical2,
    WordId::Hearts,          WordId::Seasons,             WordId::RhineStyle,      WordId::Medieval2,
    WordId::Doods,           WordId::Playboy,             WordId::Epic,            WordId::USSR,
    WordId::Plastic,         WordId::SkatGermanSuits,     WordId::SkatTournamentSuits, WordId::SkatFrenchSuits,
    WordId::WhitePalekh,     WordId::Diana,               WordId::Princely,        WordId::ForSolitaires,
    WordId::Satin,           WordId::Slavic,              WordId::Maya,            WordId::Bast,
    WordId::French,          WordId::Spanish1,            WordId::Spanish2,        WordId::Spanish3,
    WordId::Spanish4,        WordId::Chinese,             WordId::Italian,         WordId::Czech};

// The language whose flag stands beside a card-face set.
LanguageIndex FaceFlag(int face) {
  // Faces are grouped by language in index ranges: 0–28 English, 29–31 German, 32–39 Russian, 40
  // French, 41–44 Spanish, 45 Chinese, 46 Italian and 47 upward Czech. For example, face 30 shows
  // the German flag. A negative index falls into the English range.
  if (face <= 28) return kEnglish;
  if (face <= 31) return kGerman;
  if (face <= 39) return kRussian;
  if (face == 40) return kFrench;
  if (face <= 44) return kSpanish;
  if (face == 45) return kChinese;
  return face == 46 ? kItalian : kCzech;
}

// Back-set names in row order; the chosen row is stored as deckIndex.
constexpr std::array<WordId, kBackSetCount> kBackNames = {
    WordId::Classical1, WordId::Medieval1, WordId::Medieval2, WordId::Carpet,  WordId::Cross,
    WordId::Chess,      WordId::Diamond,   WordId::Knightly,  WordId::Animals, WordId::Flowers,
    WordId::Places,     WordId::Other,     WordId::Russian};
// Entry i names window size mode i + 1; only the first OfferedWindowSizes entries are put in the
// list.
constexpr std::array<WordId, 5> kSizeNames = {WordId::SmallWindow, WordId::FullScreen, WordId::AverageWindow1,
                                              WordId::AverageWindow2, WordId::LargeWindow};
// Row r of the background list stands for backgroundSet r + 1.
constexpr std::array<WordId, 10> kBackgroundNames = {WordId::Sun,  WordId::Felt,   WordId::Gradient, WordId::Cloth,
                                                     WordId::Carpet, WordId::Tree, WordId::Casino,   WordId::Pattern,
                                                     WordId::Silk, WordId::Ornament};
// The colour row is stored as backgroundVariant with no offset.
constexpr std::array<WordId, 7> kColourNames = {WordId::Green,     WordId::Red,      WordId::Orang, WordId::Yellow,
                                                WordId::LightBlue, WordId::DarkBlue, WordId::Violet};

// The sample cards of the preview.
const std::array<CardCode, 4> kSampleCards = {CardCode{kAce, kSpades}, CardCode{kKing, kHearts},
                                              CardCode{kQueen, kDiamonds}, CardCode{kJack, kClubs}};

// Client height and header height of each look.
std::pair<int, int> LookHeights(AuxLook look) {
  // Aristocratic breaks out of the switch and gets the final pair, 375 client and 64 header
  // pixels, as any value not listed would.
  switch (look) {
    case AuxLook::Concise: return {360, 48};
    case AuxLook::Ribbon: return {410, 90};
    case AuxLook::Purple: return {400, 56};
    case AuxLook::Aristocratic: break;
  }
  return {375, 64};
}

// FontName and FontScaleOf map a role (the row of the font-role list) to its name or scale field;
// any role outside 1–3, including 0, selects the decorative pair.
std::string& FontName(Settings& s, int role) {
  switch (role) {
    case 1: return s.fontSerif;
    case 2: return s.fontFixed;
    case 3: return s.fontConew;
    default: return s.fontDecor;
  }
}
int& FontScaleOf(Settings& s, int role) {
  switch (role) {
    case 1: return s.scaleSerif;
    case 2: return s.scaleFixed;
    case 3: return s.scaleConew;
    default: return s.scaleDecor;
  }
}

// Returns the same pointer, so a new widget can be placed and stored in one expression.
template <typename W>
W* Place(W* widget, const QRect& where) {
  widget->setGeometry(where);
  return widget;
}

// Grows the list to at least count items and never shrinks it, then sets the first count texts.
// The build functions call it with empty texts, which Relabel fills in later.
void FillList(QListWidget* list, int count, const std::function<QString(int)>& text) {
  while (list->count() < count) list->addItem(QString());
  for (int i = 0; i < count; ++i) list->item(i)->setText(text(i));
}

void SetRow(QListWidget* list, int row) {
  // A stored row out of range, e.g. -1 or one past the end, selects the first row instead of
  // leaving no selection.
  list->setCurrentRow(row >= 0 && row < list->count() ? row : 0);
}

}  // namespace

// Modes 1 and 2 are always offered. Each further mode is added while the screen meets its minimum
// in both width and height, stopping at the first miss. A 1366 x 768 screen passes 990 x 670 but
// fails the height of 1290 x 870, which gives 3.
int OfferedWindowSizes(QSize screen) {
  int count = 2;
  const std::array<QSize, 3> needed = {QSize(990, 670), QSize(1290, 870), QSize(1520, 1020)};
  for (const QSize& n : needed) {
    if (screen.width() < n.width() || screen.height() < n.height()) break;
    ++count;
  }
  return count;
}

// Mode 2, full screen, has no pixel size and gets an empty hint, as does any unknown mode.
QString WindowSizeHint(int mode) {
  switch (mode) {
    case 1: return QStringLiteral("760 x 500");
    case 3: return QStringLiteral("990 x 650");
    case 4: return QStringLiteral("1290 x 850");
    case 5: return QStringLiteral("1520 x 1000");
    default: return {};
  }
}

bool RandomBackChoice(int deckIndex) { return RandomBackSet(deckIndex); }

// present looks for a library in the program directory. graphicsIcon succeeds only when a picture
// can be loaded from the graphics library, so it needs more than the file being there.
OptionsEnvironment MachineOptionsEnvironment(const std::filesystem::path& programDir, const QString& downloadHost) {
  OptionsEnvironment env;
  env.programDir = programDir;
  env.present = [programDir](std::string_view file) { return packs::LibraryPresent(programDir, file); };
  env.graphicsIcon = [programDir] {
    return !LibraryPng(programDir, kGraphicsFile, QStringLiteral("GIcon48Opt")).isNull();
  };
  env.downloadHost = downloadHost;
  return env;
}

OptionsDialog::OptionsDialog(Settings& settings, OptionsEnvironment environment, QWidget* parent)
    : QDialog(parent), settings_(settings), env_(std::move(environment)) {
  // Absent callbacks are replaced with ones that report nothing present, so later calls never need
  // to test for an empty function.
  if (!env_.present) env_.present = [](std::string_view) { return false; };
  if (!env_.graphicsIcon) env_.graphicsIcon = [] { return false; };
  setObjectName(QStringLiteral("TFormOptions"));

  // Pages are added empty first, so each Build function can take its page by tab index.
  tabs_ = new QTabWidget(this);
  for (int i = 0; i < kTabCount; ++i) {
    auto* page = new QWidget;
    tabs_->addTab(page, QString());
  }
  BuildGeneral(tabs_->widget(kGeneral));
  BuildCards(tabs_->widget(kCards));
  BuildDecks(tabs_->widget(kDecks));
  BuildGame(tabs_->widget(kGame));
  BuildFonts(tabs_->widget(kFonts));
  BuildBackground(tabs_->widget(kBackground));
  BuildSaveGames(tabs_->widget(kSaveGames));
  BuildDll(tabs_->widget(kDll));
  BuildDesign(tabs_->widget(kDesign));

  animation_ = new QLabel(this);
  animation_->setAlignment(Qt::AlignCenter);
  flag_ = new QLabel(this);
  flag_->setAlignment(Qt::AlignCenter);
  ok_ = MakeDialogButton(this, Utf8(kOkCaption), settings_, QRect(0, 0, 90, 30));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  // Pages that show packs look again whenever they come up: a pack may have
  // arrived or gone meanwhile.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == kCards || index == kDecks || index == kBackground || index == kDll || index == kDesign)
      RefreshPackButtons();
    // The save page depends on the window size, which the general page can change, so it is synced
    // again on each visit.
    if (index == kSaveGames) SyncSaveGames();
  });

  // Controls are filled before Relabel and Dress use them. Cursors come after the header that
  // Dress creates, so that every child existing by then gets one.
  SyncFromSettings();
  Relabel(WordId::OpenCardsAtEnd);
  Dress();
  RedrawPreview();
  RefreshPackButtons();
  ApplyCursors();
  // Reopening in the same run shows the tab that was current when the dialog last closed; done()
  // records it.
  tabs_->setCurrentIndex(rememberedTab);
}

const QString& OptionsDialog::HeaderTitle() const {
  // A function-local static gives a reference that stays valid when the header is not a
  // DressHeader.
  static const QString none;
  if (auto* h = dynamic_cast<DressHeader*>(header_)) return h->Title();
  return none;
}

void OptionsDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The OK button gets keyboard focus after every show, not only the first.
  ok_->setFocus();
}

void OptionsDialog::done(int result) {
  // accept and reject both pass through done(), so the tab is remembered however the dialog
  // closes.
  rememberedTab = tabs_->currentIndex();
  QDialog::done(result);
}

// ---- building the tabs ----

void OptionsDialog::BuildGeneral(QWidget* page) {
  languages_ = Place(new QComboBox(page), QRect(8, 8, 200, 26));
  // Items follow kLanguages order, so the combo index equals the stored languageIndex.
  for (const LanguageInfo& info : kLanguages) {
    const QString flag = QStringLiteral("Flag") + QString::fromLatin1(info.voiceLanguageCode.data(),
                                                                      static_cast<int>(info.voiceLanguageCode.size()));
    languages_->addItem(QIcon(QPixmap::fromImage(BuiltInPicture(flag))),
                        QString::fromUtf8(info.ownName.data(), static_cast<int>(info.ownName.size())));
  }
  connect(languages_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Relabel and Dress read the new languageIndex from settings_, so all texts and the header
    // title change at once.
    if (syncing_ || index < 0) return;
    settings_.languageIndex = static_cast<std::uint8_t>(index);
    Relabel(WordId::ShowCardsAtEnd);
    Dress();
    emit LanguageChanged();
  });

  sizes_ = Place(new QComboBox(page), QRect(8, 42, 200, 26));
  connect(sizes_, &QComboBox::currentIndexChanged, this, &OptionsDialog::ChooseWindowSize);

  speed_ = MakeDialogButton(page, QString(), settings_, QRect(8, 84, 200, 30), 16);
  connect(speed_, &QPushButton::clicked, this, &OptionsDialog::OpenSpeedWindow);
  passport_ = MakeDialogButton(page, QString(), settings_, QRect(8, 122, 200, 30), 16);
  connect(passport_, &QPushButton::clicked, this, &OptionsDialog::PassportRequested);

  // The level applies from the next game against the computer.
  levelTitle_ = Place(new QLabel(page), QRect(8, 158, 200, 20));
  level_ = Place(new QComboBox(page), QRect(8, 180, 200, 26));
  levelTitle_->setBuddy(level_);
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!syncing_ && index >= 0) settings_.computerLevel = static_cast<std::uint8_t>(index);
  });

  multimediaTitle_ = Place(new QLabel(page), QRect(230, 4, 240, 22));
  // Creates a check box in the right-hand column, 24 pixels per row. Its action runs only for a
  // user toggle, never while syncing_ is raised.
  auto check = [&](QCheckBox*& box, int row, auto&& apply) {
    box = Place(new QCheckBox(page), QRect(236, 28 + row * 24, 236, 22));
    connect(box, &QCheckBox::toggled, this, [this, apply](bool on) {
      if (!syncing_) apply(on);
    });
  };
  check(sound_, 0, [this](bool on) {
    settings_.soundOn = on;
    emit SoundChanged(on);
  });
  check(music_, 1, [this](bool on) {
    settings_.musicOn = on;
    emit MusicChanged(on);
  });
  check(gifAnimation_, 2, [this](bool on) {
    settings_.gifAnimationOn = on;
    // The header animation is paused rather than stopped, so it resumes from the same frame.
    if (QMovie* movie = animation_->movie()) on ? movie->start() : movie->setPaused(true);
    emit GifAnimationChanged(on);
  });
  check(flyCards_, 3, [this](bool on) { settings_.flyCardsOn = on; });
  check(ownCursor_, 4, [this](bool on) {
    settings_.ownCursorOn = on;
    ApplyCursors();
    emit CursorsChanged();
  });
  check(newButtons_, 5, [this](bool on) {
    settings_.newButtonsOn = on;
    ApplyButtonLooks();
    emit ButtonsLookChanged();
  });
  check(multiplayer_, 6, [this](bool on) {
    settings_.multiplayerMode = on;
    emit MultiplayerChanged();
  });
}

void OptionsDialog::BuildCards(QWidget* page) {
  faces_ = Place(new QListWidget(page), QRect(8, 8, 200, 200));
  faces_->setIconSize(QSize(14, 12));
  // Texts come later from Relabel; here each item gets only the flag of its language and a fixed
  // row height.
  FillList(faces_, kDeckCount, [](int) { return QString(); });
  for (int i = 0; i < kDeckCount; ++i) {
    const std::string_view code = kLanguages[FaceFlag(i)].voiceLanguageCode;
    faces_->item(i)->setIcon(QIcon(QPixmap::fromImage(
        BuiltInPicture(QStringLiteral("Flag") + QString::fromLatin1(code.data(), static_cast<int>(code.size()))))));
    faces_->item(i)->setSizeHint(QSize(180, 18));
  }
  connect(faces_, &QListWidget::currentRowChanged, this, &OptionsDialog::ChooseFace);
  // The preview strip holds four 71-pixel cards at 63-pixel steps: 63 * 3 + 71 = 260 pixels wide.
  preview_ = Place(new QLabel(page), QRect(216, 8, 63 * 3 + 71, 96));
  // Each pack button is named after its file and recorded in packButtons_ for enabling, tooltips
  // and downloads.
  AddPackButton(page, kDecksAFile, QStringLiteral("06A"), QRect(216, 120, 70, 28));
  AddPackButton(page, kDecksBFile, QStringLiteral("06B"), QRect(296, 120, 70, 28));
  AddPackButton(page, kDecksCFile, QStringLiteral("06C"), QRect(376, 120, 70, 28));
}

void OptionsDialog::BuildDecks(QWidget* page) {
  backs_ = Place(new QListWidget(page), QRect(8, 8, 200, 200));
  FillList(backs_, kBackSetCount, [](int) { return QString(); });
  connect(backs_, &QListWidget::currentRowChanged, this, &OptionsDialog::ChooseBack);
  modificationTitle_ = Place(new QLabel(page), QRect(224, 8, 240, 22));
  changeDecks_ = Place(new QRadioButton(page), QRect(230, 32, 240, 22));
  alwaysOne_ = Place(new QRadioButton(page), QRect(230, 56, 240, 22));
  random_ = Place(new QRadioButton(page), QRect(230, 80, 240, 22));
  // The three radio buttons share one handler, which acts only for the button being switched on.
  for (QRadioButton* r : {changeDecks_, alwaysOne_, random_})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on && !syncing_) ChooseModification();
    });
  AddPackButton(page, kDecksBFile, QStringLiteral("QovCards06B"), QRect(224, 120, 150, 28));
}

void OptionsDialog::BuildGame(QWidget* page) {
  minorTitle_ = Place(new QLabel(page), QRect(8, 8, 440, 22));
  showCards_ = Place(new QCheckBox(page), QRect(16, 34, 440, 22));
  connect(showCards_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) settings_.showCardsAtEnd = on;
  });
}

void OptionsDialog::BuildFonts(QWidget* page) {
  fontRoles_ = Place(new QComboBox(page), QRect(8, 8, 200, 26));
  for (int i = 0; i < 4; ++i) fontRoles_->addItem(QString());
  fontNames_ = Place(new QComboBox(page), QRect(8, 42, 200, 26));
  // Lists the installed families; SyncFontRole adds a stored name that is missing from them.
  fontNames_->addItems(QFontDatabase::families());
  scaleTitle_ = Place(new QLabel(page), QRect(224, 8, 100, 26));
  fontScale_ = Place(new QSpinBox(page), QRect(324, 8, 80, 26));
  fontScale_->setRange(50, 150);
  fontDefault_ = MakeDialogButton(page, QString(), settings_, QRect(224, 42, 180, 28), 16);
  fontWarning_ = Place(new QLabel(page), QRect(8, 84, 440, 80));
  fontWarning_->setWordWrap(true);
  fontWarning_->setStyleSheet(QStringLiteral("color: #A00000;"));
  // A role change only loads that role's name and scale into the controls; FontChanged writes
  // edits back.
  connect(fontRoles_, &QComboBox::currentIndexChanged, this, [this] { SyncFontRole(); });
  connect(fontNames_, &QComboBox::currentTextChanged, this, [this] { FontChanged(); });
  connect(fontScale_, &QSpinBox::valueChanged, this, [this] { FontChanged(); });
  connect(fontDefault_, &QPushButton::clicked, this, [this] {
    // A default-constructed Settings supplies the default font names; every scale goes back to
    // 100.
    const Settings defaults;
    for (int role = 0; role < 4; ++role) {
      FontName(settings_, role) = FontName(const_cast<Settings&>(defaults), role);
      FontScaleOf(settings_, role) = 100;
    }
    SyncFontRole();
    emit FontsChanged();
  });
}

void OptionsDialog::BuildBackground(QWidget* page) {
  bgTitle_ = Place(new QLabel(page), QRect(8, 4, 300, 22));
  bgSets_ = Place(new QListWidget(page), QRect(8, 28, 160, 190));
  // Ten set rows and seven colour rows match the lengths of kBackgroundNames and kColourNames that
  // Relabel reads.
  FillList(bgSets_, 10, [](int) { return QString(); });
  bgColours_ = Place(new QListWidget(page), QRect(180, 28, 160, 150));
  FillList(bgColours_, 7, [](int) { return QString(); });
  connect(bgSets_, &QListWidget::currentRowChanged, this, [this] { ChooseBackground(); });
  connect(bgColours_, &QListWidget::currentRowChanged, this, [this] { ChooseBackground(); });
  AddPackButton(page, kBackgroundsFile, QStringLiteral("QovBackG03"), QRect(352, 28, 110, 28));
}

void OptionsDialog::BuildSaveGames(QWidget* page) {
  saveGif_ = Place(new QCheckBox(page), QRect(8, 8, 440, 22));
  capture_ = Place(new QComboBox(page), QRect(8, 40, 380, 26));
  // Two placeholder items labelled by Relabel; index 0 stores capture mode 1 and index 1 stores
  // mode 2.
  capture_->addItems({QString(), QString()});
  delayTitle_ = Place(new QLabel(page), QRect(8, 78, 260, 26));
  delay_ = Place(new QSpinBox(page), QRect(276, 78, 90, 26));
  delay_->setRange(10, 5000);
  connect(saveGif_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    settings_.saveGamesAsGif = on;
    SyncSaveGames();
  });
  connect(capture_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!syncing_ && index >= 0) settings_.gifCaptureMode = static_cast<std::uint8_t>(index + 1);
  });
  connect(delay_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!syncing_) settings_.gifFrameDelay = value;
  });
}

void OptionsDialog::BuildDll(QWidget* page) {
  const std::array<const char*, 9> captions = {"QovCards06A", "QovCards06B",  "QovCards06C",
                                               "QovBackG03",  "QovCalendar01", "QovRadio.rad",
                                               "QovRadio02",  "QovCVoice3",   "QovCGraph01"};
  // Buttons sit three per row, 152 pixels apart across and 36 down. For example, i = 4 gives
  // column 1, row 1 at (160, 44).
  for (std::size_t i = 0; i < kDownloadFiles.size(); ++i) {
    const int col = static_cast<int>(i % 3);
    const int row = static_cast<int>(i / 3);
    AddPackButton(page, kDownloadFiles[i], QString::fromLatin1(captions[i]), QRect(8 + col * 152, 8 + row * 36, 144, 28));
  }
  radioTitle_ = Place(new QLabel(page), QRect(8, 120, 440, 22));
  radioSource_ = Place(new QComboBox(page), QRect(8, 144, 240, 26));
  radioSource_->addItems({QString(), QString()});
  connect(radioSource_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (syncing_ || index < 0) return;
    // Index 0 takes the radio list from the server first; index 1 takes it from disk.
    settings_.radioListFromServerFirst = index == 0;
    emit RadioSourceChanged();
  });
}

void OptionsDialog::BuildDesign(QWidget* page) {
  // Addresses of the three member pointers let one loop create and store all three combo boxes.
  std::array<QComboBox**, 3> lists = {&menuDesign_, &tableDesign_, &auxDesign_};
  for (int i = 0; i < 3; ++i) {
    designTitles_[static_cast<std::size_t>(i)] = Place(new QLabel(page), QRect(8, 4 + i * 52, 260, 20));
    *lists[static_cast<std::size_t>(i)] = Place(new QComboBox(page), QRect(8, 24 + i * 52, 240, 26));
  }
  menuDesign_->addItems({QString(), QString()});
  tableDesign_->addItems({QString(), QString()});
  auxDesign_->addItems({QString(), QString(), QString(), QString()});
  for (int i = 0; i < 3; ++i)
    connect(*lists[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (!syncing_ && index >= 0) ChooseDesign(i, index);
    });
  saluteTitle_ = Place(new QLabel(page), QRect(270, 4, 190, 20));
  saluteButtons_ = Place(new QCheckBox(page), QRect(276, 28, 180, 22));
  saluteCards_ = Place(new QCheckBox(page), QRect(276, 52, 180, 22));
  connect(saluteButtons_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) settings_.saluteButtons = on;
  });
  connect(saluteCards_, &QCheckBox::toggled, this, [this](bool on) {
    if (!syncing_) settings_.saluteCards = on;
  });
  AddPackButton(page, kGraphicsFile, QStringLiteral("QovCGraph01"), QRect(276, 90, 150, 28));
}

ThemedButton* OptionsDialog::AddPackButton(QWidget* page, std::string_view file, const QString& caption,
                                           const QRect& where) {
  // The click handler captures the string_view by value, so the characters it views must stay
  // alive as long as the button.
  ThemedButton* button = MakeDialogButton(page, caption, settings_, where, 14);
  button->setObjectName(QString::fromLatin1(file.data(), static_cast<int>(file.size())));
  packButtons_.push_back({button, file});
  connect(button, &QPushButton::clicked, this, [this, file] { StartDownload(file); });
  return button;
}

// ---- texts, looks and the state of the controls ----

void OptionsDialog::Relabel(WordId showCardsText) {
  // Every visible text is taken from the word table in the current language. syncing_ is raised
  // while the size and level lists are rebuilt, because clearing and refilling them fires
  // currentIndexChanged.
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  auto w = [lang](WordId id) { return W(id, lang); };
  setWindowTitle(w(WordId::Options));
  const std::array<WordId, kTabCount> tabNames = {WordId::General,    WordId::Cards,     WordId::Decks,
                                                  WordId::Game,       WordId::Fonts,     WordId::BG,
                                                  WordId::SaveGames,  WordId::DllTab,    WordId::Design};
  for (int i = 0; i < kTabCount; ++i) tabs_->setTabText(i, w(tabNames[static_cast<std::size_t>(i)]));
  FitTabs(tabs_, kWidth - 16);

  const bool was = std::exchange(syncing_, true);
  const int offered = OfferedWindowSizes(env_.screen);
  sizes_->clear();
  for (int i = 0; i < offered; ++i) {
    sizes_->addItem(w(kSizeNames[static_cast<std::size_t>(i)]));
    sizes_->setItemData(i, WindowSizeHint(i + 1), Qt::ToolTipRole);
  }
  // A stored mode the screen no longer offers selects nothing (-1) instead of a wrong entry, e.g.
  // mode 5 on a screen offering 3 sizes.
  sizes_->setCurrentIndex(settings_.windowSizeMode >= 1 && settings_.windowSizeMode <= offered
                              ? settings_.windowSizeMode - 1
                              : -1);
  sizes_->setToolTip(WindowSizeHint(settings_.windowSizeMode));
  syncing_ = was;

  multimediaTitle_->setText(w(WordId::Multimedia));
  sound_->setText(w(WordId::Sound));
  music_->setText(w(WordId::Music));
  gifAnimation_->setText(w(WordId::GifAnimation));
  flyCards_->setText(w(WordId::FlyCards));
  ownCursor_->setText(w(WordId::RedMouseCursor));
  newButtons_->setText(w(WordId::NewButtons));
  multiplayer_->setText(w(WordId::Multiplayer));
  speed_->setText(w(WordId::Speed) + QStringLiteral("=") + QString::number(settings_.cardSpeed));
  passport_->setText(w(WordId::Passport));
  {
    const bool wasSyncing = std::exchange(syncing_, true);
    levelTitle_->setText(w(WordId::ComputerLevel) + QStringLiteral(":"));
    level_->clear();
    for (WordId id : {WordId::LevelEasy, WordId::LevelNormal, WordId::LevelExpert}) level_->addItem(w(id));
    // A stored level above 2 shows as the middle entry, but the setting itself keeps its value.
    level_->setCurrentIndex(settings_.computerLevel <= 2 ? settings_.computerLevel : 1);
    syncing_ = wasSyncing;
  }

  for (int i = 0; i < kDeckCount; ++i) faces_->item(i)->setText(w(kFaceNames[static_cast<std::size_t>(i)]));
  for (int i = 0; i < kBackSetCount; ++i) backs_->item(i)->setText(w(kBackNames[static_cast<std::size_t>(i)]));
  modificationTitle_->setText(w(WordId::Modification));
  changeDecks_->setText(w(WordId::ChangeDecks));
  alwaysOne_->setText(w(WordId::AlwaysOne));
  random_->setText(w(WordId::Random));

  minorTitle_->setText(w(WordId::Minor));
  showCards_->setText(w(showCardsText));

  fontRoles_->setItemText(0, w(WordId::LargeFont));
  fontRoles_->setItemText(1, w(WordId::SmallFont));
  fontRoles_->setItemText(2, w(WordId::SpecialFont) + QStringLiteral(" 1"));
  fontRoles_->setItemText(3, w(WordId::SpecialFont) + QStringLiteral(" 2"));
  scaleTitle_->setText(w(WordId::ScalePercent));
  fontDefault_->setText(w(WordId::Default));
  // Carriage returns are removed, so stored CR-LF line ends become single newlines in the label.
  fontWarning_->setText(w(WordId::FontWarning).remove(QLatin1Char('\r')));

  bgTitle_->setText(w(WordId::Background));
  for (int i = 0; i < 10; ++i) bgSets_->item(i)->setText(w(kBackgroundNames[static_cast<std::size_t>(i)]));
  for (int i = 0; i < 7; ++i) bgColours_->item(i)->setText(w(kColourNames[static_cast<std::size_t>(i)]));

  saveGif_->setText(w(WordId::SaveGamesAsGifs));
  capture_->setItemText(0, w(WordId::SaveMainWindowOnly));
  capture_->setItemText(1, w(WordId::SaveScreen));
  delayTitle_->setText(w(WordId::FrameDelay));

  radioTitle_->setText(w(WordId::RadioListSource));
  radioSource_->setItemText(0, w(WordId::FromServer));
  radioSource_->setItemText(1, w(WordId::FromDisk));

  designTitles_[0]->setText(w(WordId::MainMenuDesign));
  designTitles_[1]->setText(w(WordId::GameTableDesign));
  designTitles_[2]->setText(w(WordId::AuxWindowDesign));
  for (QComboBox* list : {menuDesign_, tableDesign_}) {
    list->setItemText(0, w(WordId::Customizable));
    list->setItemText(1, w(WordId::Purple));
  }
  auxDesign_->setItemText(0, w(WordId::GrayAristocratic));
  auxDesign_->setItemText(1, w(WordId::GrayConcise));
  auxDesign_->setItemText(2, w(WordId::GrayRedRibbons));
  auxDesign_->setItemText(3, w(WordId::Purple));
  saluteTitle_->setText(w(WordId::Salute));
  saluteButtons_->setText(w(WordId::Buttons));
  saluteCards_->setText(w(WordId::Cards));

  for (const PackButtonEntry& entry : packButtons_)
    entry.button->setToolTip(w(WordId::Download) + QStringLiteral(" ") +
                             QString::fromLatin1(entry.file.data(), static_cast<int>(entry.file.size())));

  const std::string_view code = kLanguages[lang].voiceLanguageCode;
  const QImage flag =
      BuiltInPicture(QStringLiteral("Flag") + QString::fromLatin1(code.data(), static_cast<int>(code.size())));
  // Without a built-in flag picture, the language's own name is shown in its place.
  if (flag.isNull()) {
    flag_->setText(QString::fromUtf8(kLanguages[lang].ownName.data(), static_cast<int>(kLanguages[lang].ownName.size())));
  } else {
    flag_->setPixmap(QPixmap::fromImage(flag));
  }
}

// Sizes and dresses the window from the design settings; it runs again after each language or
// design change.
void OptionsDialog::Dress() {
  dress_ = DressWindow(env_.programDir, settings_, kOptionsDress);
  const auto [height, headerHeight] = LookHeights(dress_.look);
  SetFixedClient(this, kWidth, height);
  // The old header is deleted and rebuilt because its title, font and look all depend on settings
  // that may have changed.
  delete header_;
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  header_ = new DressHeader(dress_, QStringLiteral("GCap300"), W(WordId::Options, lang).toUpper(),
                            DesignFont(settings_.fontSerif, ScaledFontHeight(40, settings_.scaleSerif), true), this);
  header_->setGeometry(0, 0, kWidth, headerHeight);
  // Lowered below its siblings, so the tabs, animation and flag placed over the header stay
  // visible.
  header_->lower();
  header_->show();

  const bool purple = dress_.look == AuxLook::Purple;
  if (purple) {
    PaintPurpleWindow(this, dress_.background);
  } else {
    // The other looks return to the default palette, undoing an earlier Purple paint.
    setPalette(QPalette());
    setAutoFillBackground(false);
  }
  // The tab pages keep the system's colours so every control stays legible
  // on the dark design too.
  tabs_->setAutoFillBackground(true);
  tabs_->setPalette(QPalette());

  animation_->setGeometry(kWidth - 58, 4, 52, qMin(52, headerHeight - 6));
  // The movie is created only on the first dressing and then kept; later calls only move its
  // label.
  if (!animation_->movie()) {
    if (QMovie* movie = NewDressMovie(QStringLiteral("GOpt"), dress_, animation_->size(), animation_)) {
      animation_->setMovie(movie);
      if (settings_.gifAnimationOn) movie->start();
    }
  }
  // Tabs fill the space between the header and a 50-pixel strip for OK and the flag; the Ribbon
  // look gives 410 - 90 - 50 = 270 pixels.
  tabs_->setGeometry(8, headerHeight + 4, kWidth - 16, height - headerHeight - 50);
  ok_->setGeometry((kWidth - 90) / 2, height - 40, 90, 30);
  flag_->setGeometry(kWidth - 60, height - 38, 50, 26);
  ApplyButtonLooks();
}

// Applies to every ThemedButton among the children, so buttons created later need another call.
void OptionsDialog::ApplyButtonLooks() {
  auto looks = [this](ThemedButton* b) {
    b->SetNewLook(settings_.newButtonsOn);
    // Only OK under the Purple look gets DCards; every other themed button, pack buttons included,
    // gets DRed.
    if (dress_.look == AuxLook::Purple && b == ok_) {
      b->SetScheme(ColorScheme::DCards);
    } else {
      b->SetScheme(ColorScheme::DRed);
    }
    b->update();
  };
  for (ThemedButton* b : findChildren<ThemedButton*>()) looks(b);
}

void OptionsDialog::ApplyCursors() {
  const bool own = settings_.ownCursorOn;
  ApplyDesignCursor(this, CursorKind::Arrow, own);
  // Clickable controls get the hand cursor and spin boxes the edit cursor; all other widgets keep
  // the arrow set on the dialog.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
        qobject_cast<QTabBar*>(w))
      ApplyDesignCursor(w, CursorKind::Hand, own);
  }
  for (QSpinBox* s : findChildren<QSpinBox*>()) ApplyDesignCursor(s, CursorKind::Edit, own);
}

// Copies the stored settings into the controls with syncing_ raised, so no handler writes them
// back.
void OptionsDialog::SyncFromSettings() {
  const bool was = std::exchange(syncing_, true);
  languages_->setCurrentIndex(ValidLanguage(settings_.languageIndex));
  sound_->setChecked(settings_.soundOn);
  music_->setChecked(settings_.musicOn);
  gifAnimation_->setChecked(settings_.gifAnimationOn);
  flyCards_->setChecked(settings_.flyCardsOn);
  ownCursor_->setChecked(settings_.ownCursorOn);
  newButtons_->setChecked(settings_.newButtonsOn);
  multiplayer_->setChecked(settings_.multiplayerMode);
  showCards_->setChecked(settings_.showCardsAtEnd);
  // Capture mode 2 selects the second entry; any other stored value, including 0, shows the first.
  capture_->setCurrentIndex(settings_.gifCaptureMode == 2 ? 1 : 0);
  delay_->setValue(settings_.gifFrameDelay);
  radioSource_->setCurrentIndex(settings_.radioListFromServerFirst ? 0 : 1);
  // The font page always opens on the first role.
  fontRoles_->setCurrentIndex(0);
  syncing_ = was;
  SyncDeckControls();
  SyncBackgroundControls();
  SyncSaveGames();
  SyncDesignControls();
  SyncFontRole();
}

// Shows the stored face and back rows and which modification choices apply to the stored back set.
void OptionsDialog::SyncDeckControls() {
  const bool was = std::exchange(syncing_, true);
  SetRow(faces_, settings_.cardFaceSet);
  SetRow(backs_, settings_.deckIndex);
  // The changing sets draw a back at random; for the others the player
  // says whether the back changes with the day.
  const bool random = RandomBackChoice(settings_.deckIndex);
  // A random set turns alwaysOneDeck off in settings_ itself, not only in the controls.
  if (random) settings_.alwaysOneDeck = false;
  random_->setEnabled(random);
  changeDecks_->setEnabled(!random);
  alwaysOne_->setEnabled(!random);
  (random ? random_ : settings_.alwaysOneDeck ? alwaysOne_ : changeDecks_)->setChecked(true);
  syncing_ = was;
}

void OptionsDialog::SyncBackgroundControls() {
  const bool was = std::exchange(syncing_, true);
  // backgroundSet counts from 1, so set 1 is row 0; a stored 0 gives row -1, which SetRow turns
  // into row 0.
  SetRow(bgSets_, settings_.backgroundSet - 1);
  SetRow(bgColours_, settings_.backgroundVariant);
  // With both menu and table Purple the set lists are disabled; the colour list is also disabled
  // while backgroundSet is 0.
  const bool bothPurple = settings_.mainMenuDesign == 1 && settings_.tableDesign == 1;
  bgSets_->setEnabled(!bothPurple);
  bgColours_->setEnabled(!bothPurple && settings_.backgroundSet != 0);
  syncing_ = was;
}

void OptionsDialog::SyncSaveGames() {
  const bool was = std::exchange(syncing_, true);
  // GIF saving is offered only in window mode 1; ChooseWindowSize also clears the setting for
  // every other mode.
  saveGif_->setEnabled(settings_.windowSizeMode == 1);
  saveGif_->setChecked(settings_.saveGamesAsGif);
  for (QWidget* w : {static_cast<QWidget*>(capture_), static_cast<QWidget*>(delayTitle_), static_cast<QWidget*>(delay_)})
    w->setEnabled(settings_.saveGamesAsGif);
  syncing_ = was;
}

void OptionsDialog::SyncDesignControls() {
  const bool was = std::exchange(syncing_, true);
  // Only design value 1 shows as Purple; any other value shows as Customizable.
  menuDesign_->setCurrentIndex(settings_.mainMenuDesign == 1 ? 1 : 0);
  tableDesign_->setCurrentIndex(settings_.tableDesign == 1 ? 1 : 0);
  // auxPurpleDesign wins over auxWindowDesign. Design 1 shows as row 1, design 3 as row 2 and any
  // other value as row 0. ChooseDesign maps these rows back to 2, 1 and 3.
  int aux = 0;
  if (settings_.auxPurpleDesign) aux = 3;
  else if (settings_.auxWindowDesign == 1) aux = 1;
  else if (settings_.auxWindowDesign == 3) aux = 2;
  auxDesign_->setCurrentIndex(aux);
  // The salute needs the graphics pack's pictures.
  const bool graphics = env_.present(kGraphicsFile);
  // Without the graphics pack the salute settings are switched off in settings_, not just greyed
  // out.
  if (!graphics) {
    settings_.saluteButtons = false;
    settings_.saluteCards = false;
  }
  saluteButtons_->setEnabled(graphics);
  saluteCards_->setEnabled(graphics);
  saluteButtons_->setChecked(settings_.saluteButtons);
  saluteCards_->setChecked(settings_.saluteCards);
  syncing_ = was;
}

void OptionsDialog::SyncFontRole() {
  const bool was = std::exchange(syncing_, true);
  // currentIndex is -1 on an empty combo; role 0 is used then.
  const int role = std::max(0, fontRoles_->currentIndex());
  const QString name = QString::fromStdString(FontName(settings_, role));
  // A stored family that is not installed is added to the list, so it can still be shown and kept.
  if (fontNames_->findText(name) < 0) fontNames_->addItem(name);
  fontNames_->setCurrentText(name);
  fontScale_->setValue(FontScaleOf(settings_, role));
  syncing_ = was;
}

void OptionsDialog::RefreshPackButtons() {
  for (const PackButtonEntry& entry : packButtons_) {
    // Buttons of packs already present are disabled and lit at 50; buttons of missing packs stay
    // clickable at 0.
    const bool missing = !env_.present(entry.file);
    entry.button->setEnabled(missing);
    entry.button->SetLight(missing ? 0 : 50);
  }
  // Pack presence decides the salute controls, so they are synced along with the buttons.
  SyncDesignControls();
}

void OptionsDialog::RedrawPreview() {
  // The loader is given a copy, so any adjustment it makes to the settings stays out of settings_.
  Settings copy = settings_;
  CardPictures pictures;
  // Pictures load at the scale of window mode 1, whatever mode is chosen.
  const auto deck = LoadDeckPictures(env_.programDir, copy, ScaleForMode(1, env_.screen.width(), env_.screen.height()));
  pictures.SetCell(CardCellFor(1.0, true), 1);
  pictures.SetPacks(deck, QImage());
  QImage strip(63 * 3 + 71, 96, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (std::size_t i = 0; i < kSampleCards.size(); ++i) {
    // Each face is stretched to 71 x 96 and drawn 63 pixels after the one before, so it covers the
    // right 8 pixels of the previous card.
    const QImage face = pictures.Face(kSampleCards[i]).scaled(71, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(static_cast<int>(i) * 63, 0, face);
  }
  // The painter is ended before the strip is turned into a pixmap.
  p.end();
  preview_->setPixmap(QPixmap::fromImage(strip));
}

QImage OptionsDialog::Preview() const { return preview_->pixmap().toImage(); }

// ---- choices ----

void OptionsDialog::ChooseWindowSize(int index) {
  // Combo index 0 is mode 1.
  if (syncing_ || index < 0) return;
  settings_.windowSizeMode = static_cast<std::uint8_t>(index + 1);
  sizes_->setToolTip(WindowSizeHint(settings_.windowSizeMode));
  emit WindowSizeChanged();
  // A narrow deck needs the backs pack in the larger sizes.
  ChooseDeck(settings_, ScaleForMode(settings_.windowSizeMode, env_.screen.width(), env_.screen.height()), env_.present);
  if (settings_.windowSizeMode != 1) settings_.saveGamesAsGif = false;
  // ChooseDeck may have changed the deck, and mode 1 may have changed the save options, so the
  // lists, the save page and the preview are refreshed.
  SyncDeckControls();
  SyncSaveGames();
  RedrawPreview();
}

void OptionsDialog::ChooseFace(int row) {
  if (syncing_ || row < 0) return;
  settings_.cardFaceSet = row;
  ChooseDeck(settings_, ScaleForMode(settings_.windowSizeMode, env_.screen.width(), env_.screen.height()), env_.present);
  // The game reads the pictures and may fall back further (a library that
  // lacks a picture); the lists show what is in use.
  emit PacksChanged();
  // The rows are set again from settings_, so the list shows the deck ChooseDeck kept, even if
  // that differs from the clicked row.
  SyncDeckControls();
  RedrawPreview();
}

void OptionsDialog::ChooseBack(int row) {
  if (syncing_ || row < 0) return;
  settings_.deckIndex = static_cast<std::uint8_t>(row);
  ChooseDeck(settings_, ScaleForMode(settings_.windowSizeMode, env_.screen.width(), env_.screen.height()), env_.present);
  emit PacksChanged();
  SyncDeckControls();
}

void OptionsDialog::ChooseModification() {
  // A random set has no modification to store; the other two radio buttons decide alwaysOneDeck.
  if (random_->isChecked()) return;
  settings_.alwaysOneDeck = alwaysOne_->isChecked();
  emit PacksChanged();
}

void OptionsDialog::ChooseBackground() {
  if (syncing_) return;
  // Both rows are read whichever list changed; an empty selection (-1) counts as row 0, giving set
  // 1.
  settings_.backgroundSet = static_cast<std::uint8_t>(std::max(0, bgSets_->currentRow()) + 1);
  settings_.backgroundVariant = static_cast<std::uint8_t>(std::max(0, bgColours_->currentRow()));
  // Under the Purple menu the sets are not drawn; the choice waits for later.
  if (settings_.mainMenuDesign == 1) return;
  // The qualified name calls the free function, not this member of the same name.
  quarlo::ChooseBackground(settings_, false, env_.present);
  emit PacksChanged();
  SyncBackgroundControls();
}

void OptionsDialog::ChooseDesign(int list, int index) {
  bool needsGraphics = false;
  // Purple is accepted for the main menu only when the graphics library is present; otherwise the
  // value stays 0.
  if (list == 0) {
    settings_.mainMenuDesign = static_cast<std::uint8_t>(index == 1 && env_.present(kGraphicsFile) ? 1 : 0);
  } else if (list == 1) {
    settings_.tableDesign = static_cast<std::uint8_t>(index);
    needsGraphics = true;
  } else {
    settings_.auxPurpleDesign = index == 3;
    // Rows 0–2 store auxWindowDesign 2, 1 and 3; row 3 only sets the Purple flag and leaves
    // auxWindowDesign as it was.
    if (index < 3) settings_.auxWindowDesign = static_cast<std::uint8_t>(std::array<int, 3>{2, 1, 3}[static_cast<std::size_t>(index)]);
    // Every table choice and every aux row except 0 counts as needing graphics.
    needsGraphics = index != 0;
  }
  bool missing = false;
  // If the graphics picture cannot be loaded, all designs go back to their defaults. The notice
  // names the missing file after the window has been redressed.
  if (needsGraphics && !env_.graphicsIcon()) {
    settings_.mainMenuDesign = 0;
    settings_.tableDesign = 0;
    settings_.auxWindowDesign = 2;
    settings_.auxPurpleDesign = false;
    missing = true;
  }
  SyncDesignControls();
  SyncBackgroundControls();
  // Dress runs only once the design settings are final, so the window shows the design that was
  // kept.
  Dress();
  emit PacksChanged();
  if (missing) ShowMissingFileNotice(this, settings_, QString::fromLatin1(kGraphicsFile.data(), kGraphicsFile.size()));
}

void OptionsDialog::FontChanged() {
  if (syncing_) return;
  // Clamped like SyncFontRole, so the edits go to the role the controls display.
  const int role = std::max(0, fontRoles_->currentIndex());
  FontName(settings_, role) = fontNames_->currentText().toStdString();
  FontScaleOf(settings_, role) = fontScale_->value();
  emit FontsChanged();
}

void OptionsDialog::OpenSpeedWindow() {
  // Runs the speed window modally and relays its SpeedChanged through this dialog's SpeedChanged.
  // The button caption is rebuilt with the new speed after the window closes.
  SpeedWindow window(settings_, DressWindow(env_.programDir, settings_, kSpeedDress), this);
  connect(&window, &SpeedWindow::SpeedChanged, this, &OptionsDialog::SpeedChanged);
  window.exec();
  speed_->setText(W(WordId::Speed, ValidLanguage(settings_.languageIndex)) + QStringLiteral("=") +
                  QString::number(settings_.cardSpeed));
}

void OptionsDialog::StartDownload(std::string_view file) {
  // The transport and the downloader are created on the first click and then reused; both are
  // children of the dialog.
  if (!download_) {
    auto* web = new QtWebTransport(this);
    download_ = new LibraryDownload(*web, env_.programDir, this);
    // The slot ignores the file name and reason. It restores the cursors, requests a success or
    // failure cue, re-enables buttons by pack presence and reports the outcome.
    connect(download_, &LibraryDownload::Finished, this, [this](const QString&, bool ok) {
      ApplyCursors();
      emit CueRequested(ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"));
      RefreshPackButtons();
      emit DownloadFinished(ok);
    });
  }
  // One file at a time; the window stays usable while it comes.
  if (!download_->Start(env_.downloadHost, std::string(file))) return;
  // The wait cursor and the disabled pack buttons are set only after Start accepts the request;
  // ApplyCursors and RefreshPackButtons in the Finished slot undo both.
  ApplyDesignCursor(this, CursorKind::Wait, settings_.ownCursorOn);
  for (const PackButtonEntry& entry : packButtons_) entry.button->setEnabled(false);
}

}  // namespace quarlo
