#include "app/click_salute.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include "ui/pack_choice.h"
#include "ui/pack_pictures.h"
#include "table/decorations.h"

namespace quarlo {

ClickSalute::ClickSalute(WindowHost host, QObject* parent) : QObject(parent), host_(std::move(host)) {
  qApp->installEventFilter(this);
}

bool ClickSalute::eventFilter(QObject* watched, QEvent* event) {
  // Buttons of the menu and of the dialogs set off the firework.
  if (event->type() == QEvent::MouseButtonRelease && host_.settings->saluteButtons &&
      qobject_cast<QAbstractButton*>(watched) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    AtPointer();
  return QObject::eventFilter(watched, event);
}

void ClickSalute::AtPointer() {
  if (strip_.isNull()) strip_ = LibraryPng(host_.programDir, kGraphicsFile, QStringLiteral("GTouch"));
  if (strip_.isNull()) return;
  // Over whichever window was clicked, a dialog's as much as this one.
  QWidget* top = QApplication::activeWindow() ? QApplication::activeWindow() : host_.window;
  ClickAnimation::Play(top, top->mapFromGlobal(QCursor::pos()), strip_);
}

}  // namespace quarlo
