// The table chat of a LAN game: four lines in a frame beside the near hand,
// the input field and its send button. Typing the reveal code on the send
// button turns seat 1's cards face up and back. The parent is the table,
// which takes the focus back once a line is sent.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/layout.h"
#include "table/table_view.h"

namespace quarlo {

// The four lines: a new line takes the first free one; when all are used
// the lines move up and the new one goes to the bottom.
// Each line may carry its own colour (kPaneColour: the pane's).
inline constexpr std::uint32_t kPaneColour = 0xFFFFFFFF;
class ChatLines {
 public:
  void Add(const QString& line, std::uint32_t colour = kPaneColour);
  void Clear() { count_ = 0; }
  QStringList Lines() const;
  std::uint32_t Colour(int index) const { return colours_[static_cast<std::size_t>(index)]; }

 private:
  std::array<QString, 4> lines_;
  std::array<std::uint32_t, 4> colours_{};
  int count_ = 0;
};

// Collects the digits typed while the send button has the focus; true when
// they complete the reveal code (and the collection starts again).
class RevealCode {
 public:
  bool Type(QChar c);
  void Reset() { typed_.clear(); }

 private:
  QString typed_;
};

inline constexpr int kChatFieldChars = 15;

class TableChat : public QWidget {
  Q_OBJECT
 public:
  explicit TableChat(QWidget* parent = nullptr);

  // Puts the pane and the input row where the table's scale puts them.
  void Place(const Scale& scale, const TableLook& look);
  // Every line in one colour: the local player's role (a Windows colour).
  void SetLineColor(std::uint32_t winColor);
  void AddLine(const QString& text);
  // A line in its sender's colour (the tournament table colours by seat).
  void AddLine(const QString& text, std::uint32_t winColor);
  std::uint32_t LineColor(int index) const;
  void Clear();
  void SetInputEnabled(bool on);
  QStringList Lines() const { return lines_.Lines(); }
  QLineEdit* Field() const { return field_; }
  QPushButton* SendButton() const { return send_; }

 signals:
  void SendRequested(const QString& text);
  void RevealToggled();

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Send();

  QLineEdit* field_;
  QPushButton* send_;
  ChatLines lines_;
  RevealCode code_;
  std::uint32_t color_ = 0x000080;
  Scale scale_;
  TableLook look_;
  QRect pane_;
};

}  // namespace quarlo
