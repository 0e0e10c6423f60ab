/*
 * Opens dialogs when the game table asks for them: a self-deleting review window for a dealt game
 * and its steps, and a self-deleting trump dialog whose choice goes back to the table through
 * AnswerTrump.
 */
#include "app/table_dialogs.h"

#include <QAbstractButton>

#include "table/trump_dialog.h"
#include "windows/review/review_window.h"

namespace quarlo {

TableDialogs::TableDialogs(WindowHost host, GameTable* table, QObject* parent)
    : QObject(parent), host_(std::move(host)), table_(table) {
  connect(table_, &GameTable::ReviewRequested, this, [this](const Game& dealt, const std::vector<DealStep>& steps) {
    auto* review = new ReviewWindow(dealt, steps, *host_.settings, host_.window);
    review->setAttribute(Qt::WA_DeleteOnClose);
    review->open();
  });
  connect(table_, &GameTable::TrumpDialogRequested, this, &TableDialogs::OpenTrumpDialog);
}

void TableDialogs::OpenTrumpDialog(Suit turned) {
  auto* dialog = new TrumpDialog(turned, *host_.settings, host_.window, DressSuitDialog(host_.programDir, *host_.settings));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &TrumpDialog::Chosen, table_, &GameTable::AnswerTrump);
  dialog->open();
}

void TableDialogs::PassOpenTrump() {
  // Clicks the dialog's own pass button, so the table gets its answer as if the player had passed.
  // Dialogs that are not visible are left alone.
  for (TrumpDialog* open : host_.window->findChildren<TrumpDialog*>())
    if (open->isVisible()) open->PassButton()->click();
}

}  // namespace quarlo
