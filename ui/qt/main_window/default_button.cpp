/*
 * Turns Enter in the watched controls into a click on the default button and eats the key, so the
 * control never sees it.
 */
#include "ui/qt/main_window/default_button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ploxen {

namespace {

bool IsEnter(const QKeyEvent& event) {
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Alt+Enter belongs to the window manager, not to the window's default button.
    return enterKey && !event.modifiers().testFlag(Qt::AltModifier);
}

}  // namespace

// The filter's Qt parent is the button, so it is deleted with the button; each watched control
// passes its events here before handling them itself.
DefaultButton::DefaultButton(QPushButton& button, std::initializer_list<QWidget*> watched)
    : QObject(&button), button_(button) {
    for (QWidget* control : watched) {
        control->installEventFilter(this);
    }
}

bool DefaultButton::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsEnter(static_cast<const QKeyEvent&>(*event))) {
        return false;
    }
    // Enter is eaten even when the button is disabled, so it then does nothing at all.
    if (button_.isEnabled()) {
        button_.click();
    }
    return true;
}

}  // namespace ploxen
