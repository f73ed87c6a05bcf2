/*
 * Installed as an event filter on each watched control, it refuses a control's ShortcutOverride
 * claim on any key combination that is in the shortcut list, so the window's shortcut runs; every
 * other event passes through untouched.
 */
#include "ui/qt/main_window/menu_shortcuts_first.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace ploxen {

MenuShortcutsFirst::MenuShortcutsFirst(QObject* parent, QList<QKeySequence> shortcuts,
                                       std::initializer_list<QWidget*> watched)
    : QObject(parent), shortcuts_(std::move(shortcuts)) {
    for (QWidget* control : watched) {
        control->installEventFilter(this);
    }
}

bool MenuShortcutsFirst::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    // The combination carries its modifiers, so Ctrl+C matches a Ctrl+C shortcut but Ctrl+Shift+C
    // does not.
    const QKeySequence pressed(static_cast<const QKeyEvent&>(*event).keyCombination());
    if (!shortcuts_.contains(pressed)) {
        return false;
    }
    // Left unaccepted, the override passes on to the shortcut itself.
    event->ignore();
    // Returning true keeps the control from seeing the override and accepting it for itself.
    return true;
}

}  // namespace ploxen
