// The options window: nine tabs of controls, each writing its setting the
// moment it changes and telling the main window what to re-apply. There is
// no Cancel; the settings file is written later, when the program closes.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSize>
#include <QSpinBox>
#include <QTabWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "records/settings.h"
#include "resources/words.h"
#include "ui/window_dress.h"
#include "ui/pack_choice.h"
#include "ui/themed_button.h"

namespace quarlo {

class LibraryDownload;

// How many entries of the window-size list ("Small window" ... "Large
// window") fit a screen of that size: the larger sizes are dropped from the
// end, so an entry's position + 1 stays its size mode.
int OfferedWindowSizes(QSize screen);

// The window sizes' hints; empty for full screen.
QString WindowSizeHint(int mode);

// The card backs drawn afresh at every deal ("Animals" ... "Other").
bool RandomBackChoice(int deckIndex);

// What the window needs to know of the machine: the screen, which packs
// are present and whether the graphics pack gives its design pictures.
struct OptionsEnvironment {
  std::filesystem::path programDir;
  QSize screen{1920, 1080};
  LibraryCheck present;                // the pack file beside the program or one folder up
  std::function<bool()> graphicsIcon;  // the graphics pack gives its test icon
  QString downloadHost;                // where missing packs are fetched from
};
OptionsEnvironment MachineOptionsEnvironment(const std::filesystem::path& programDir, const QString& downloadHost);

// The files the download buttons fetch, in the order of the "DLL" tab.
inline constexpr std::array<std::string_view, 9> kDownloadFiles = {
    "QovCards06A.dll", "QovCards06B.dll", "QovCards06C.dll", "QovBackG03.dll", "QovCalendar01.dll",
    "QovRadio.rad",    "QovRadio02.dll",  "QovCVoice3.dll",  "QovCGraph1.dll"};

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  enum Tab { kGeneral, kCards, kDecks, kGame, kFonts, kBackground, kSaveGames, kDll, kDesign, kTabCount };

  // `settings` is the program's own record: every control writes into it.
  OptionsDialog(Settings& settings, OptionsEnvironment environment, QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return tabs_; }
  QComboBox* Languages() const { return languages_; }
  QComboBox* WindowSizes() const { return sizes_; }
  QCheckBox* SoundBox() const { return sound_; }
  QCheckBox* MusicBox() const { return music_; }
  QCheckBox* GifAnimationBox() const { return gifAnimation_; }
  QCheckBox* FlyCardsBox() const { return flyCards_; }
  QCheckBox* OwnCursorBox() const { return ownCursor_; }
  QCheckBox* NewButtonsBox() const { return newButtons_; }
  QCheckBox* MultiplayerBox() const { return multiplayer_; }
  // The computer's level: easy, normal, expert (Settings::computerLevel).
  QComboBox* LevelBox() const { return level_; }
  ThemedButton* SpeedButton() const { return speed_; }
  ThemedButton* PassportButton() const { return passport_; }
  QListWidget* Faces() const { return faces_; }
  QListWidget* Backs() const { return backs_; }
  QRadioButton* ChangeDecks() const { return changeDecks_; }
  QRadioButton* AlwaysOne() const { return alwaysOne_; }
  QRadioButton* RandomDeck() const { return random_; }
  QCheckBox* ShowCardsBox() const { return showCards_; }
  QComboBox* FontRoles() const { return fontRoles_; }
  QComboBox* FontNames() const { return fontNames_; }
  QSpinBox* FontScale() const { return fontScale_; }
  ThemedButton* FontDefault() const { return fontDefault_; }
  QListWidget* BackgroundSets() const { return bgSets_; }
  QListWidget* BackgroundColours() const { return bgColours_; }
  QCheckBox* SaveGifBox() const { return saveGif_; }
  QComboBox* CaptureMode() const { return capture_; }
  QSpinBox* FrameDelay() const { return delay_; }
  QComboBox* RadioSource() const { return radioSource_; }
  QComboBox* MenuDesign() const { return menuDesign_; }
  QComboBox* TableDesignList() const { return tableDesign_; }
  QComboBox* AuxDesignList() const { return auxDesign_; }
  QCheckBox* SaluteButtonsBox() const { return saluteButtons_; }
  QCheckBox* SaluteCardsBox() const { return saluteCards_; }
  ThemedButton* OkButton() const { return ok_; }
  AuxLook Look() const { return dress_.look; }
  // The header's title picture or text (for tests and the screenshots).
  const QString& HeaderTitle() const;
  // The four sample cards of the "Cards" tab as they are drawn.
  QImage Preview() const;

 signals:
  void LanguageChanged();
  void WindowSizeChanged();
  // The deck, backs, background or a design changed: pictures to reload.
  void PacksChanged();
  void FontsChanged();
  void SoundChanged(bool on);
  void MusicChanged(bool on);
  void GifAnimationChanged(bool on);
  void ButtonsLookChanged();
  void CursorsChanged();
  void MultiplayerChanged();
  void RadioSourceChanged();
  void SpeedChanged();
  void PassportRequested();
  // "WToMenK" when a pack arrived, "WWrongs" when it did not.
  void CueRequested(const QString& name);
  void DownloadFinished(bool ok);

 protected:
  void showEvent(QShowEvent*) override;
  void done(int result) override;

 private:
  void BuildGeneral(QWidget* page);
  void BuildCards(QWidget* page);
  void BuildDecks(QWidget* page);
  void BuildGame(QWidget* page);
  void BuildFonts(QWidget* page);
  void BuildBackground(QWidget* page);
  void BuildSaveGames(QWidget* page);
  void BuildDll(QWidget* page);
  void BuildDesign(QWidget* page);
  ThemedButton* AddPackButton(QWidget* page, std::string_view file, const QString& caption, const QRect& where);

  // Labels every control in the interface language.
  void Relabel(WordId showCardsText);
  // Header, colours and button looks for the auxiliary design in force.
  void Dress();
  void SyncFromSettings();
  void SyncDeckControls();
  void SyncBackgroundControls();
  void SyncSaveGames();
  void SyncDesignControls();
  void SyncFontRole();
  void RefreshPackButtons();
  void RedrawPreview();
  void ApplyCursors();
  void ApplyButtonLooks();

  void ChooseFace(int row);
  void ChooseBack(int row);
  void ChooseModification();
  void ChooseWindowSize(int index);
  void ChooseBackground();
  void ChooseDesign(int list, int index);
  void FontChanged();
  void OpenSpeedWindow();
  void StartDownload(std::string_view file);

  Settings& settings_;
  OptionsEnvironment env_;
  WindowDress dress_;
  bool syncing_ = false;

  QWidget* header_ = nullptr;
  QLabel* animation_ = nullptr;
  QLabel* flag_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  ThemedButton* ok_ = nullptr;

  QComboBox* languages_ = nullptr;
  QComboBox* sizes_ = nullptr;
  QLabel* multimediaTitle_ = nullptr;
  QCheckBox* sound_ = nullptr;
  QCheckBox* music_ = nullptr;
  QCheckBox* gifAnimation_ = nullptr;
  QCheckBox* flyCards_ = nullptr;
  QCheckBox* ownCursor_ = nullptr;
  QCheckBox* newButtons_ = nullptr;
  QCheckBox* multiplayer_ = nullptr;
  ThemedButton* speed_ = nullptr;
  ThemedButton* passport_ = nullptr;
  QLabel* levelTitle_ = nullptr;
  QComboBox* level_ = nullptr;

  QListWidget* faces_ = nullptr;
  QLabel* preview_ = nullptr;
  QListWidget* backs_ = nullptr;
  QLabel* modificationTitle_ = nullptr;
  QRadioButton* changeDecks_ = nullptr;
  QRadioButton* alwaysOne_ = nullptr;
  QRadioButton* random_ = nullptr;

  QLabel* minorTitle_ = nullptr;
  QCheckBox* showCards_ = nullptr;

  QComboBox* fontRoles_ = nullptr;
  QComboBox* fontNames_ = nullptr;
  QLabel* scaleTitle_ = nullptr;
  QSpinBox* fontScale_ = nullptr;
  ThemedButton* fontDefault_ = nullptr;
  QLabel* fontWarning_ = nullptr;

  QLabel* bgTitle_ = nullptr;
  QListWidget* bgSets_ = nullptr;
  QListWidget* bgColours_ = nullptr;

  QCheckBox* saveGif_ = nullptr;
  QComboBox* capture_ = nullptr;
  QLabel* delayTitle_ = nullptr;
  QSpinBox* delay_ = nullptr;

  QLabel* radioTitle_ = nullptr;
  QComboBox* radioSource_ = nullptr;

  std::array<QLabel*, 3> designTitles_{};
  QComboBox* menuDesign_ = nullptr;
  QComboBox* tableDesign_ = nullptr;
  QComboBox* auxDesign_ = nullptr;
  QLabel* saluteTitle_ = nullptr;
  QCheckBox* saluteButtons_ = nullptr;
  QCheckBox* saluteCards_ = nullptr;

  struct PackButtonEntry {
    ThemedButton* button;
    std::string_view file;
  };
  std::vector<PackButtonEntry> packButtons_;
  LibraryDownload* download_ = nullptr;
};

}  // namespace quarlo
