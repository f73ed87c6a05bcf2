#include "ui/qt/main_window/key_filter.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace ploxen {

namespace {

// Keys that type no character and keep their editing or focus effect; Qt gives some of
// them a text (Delete as DEL, Tab as TAB, Enter as CR) that must not be judged.
constexpr std::array kKeysTypingNothing{
    Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert,
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
};

constexpr KeyCode kBackspace = 8;
constexpr KeyCode kCtrlBackspace = 127;
constexpr KeyCode kEscape = 27;

bool Holds(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier modifier) {
    return modifiers.testFlag(modifier);
}

// Alt with a key and without Ctrl is an access key: on Windows it reaches the menu bar
// and the buttons, never a text box's characters. Ctrl+Alt is AltGr, which does type.
bool IsAccessKeyChord(const QKeyEvent& event) {
    return Holds(event.modifiers(), Qt::AltModifier) &&
           !Holds(event.modifiers(), Qt::ControlModifier);
}

}  // namespace

std::optional<KeyCode> TypedCharacterCode(const QKeyEvent& event) {
    const int key = event.key();
    if (std::find(kKeysTypingNothing.begin(), kKeysTypingNothing.end(), key) !=
        kKeysTypingNothing.end()) {
        return std::nullopt;
    }
    // Ctrl+Alt is AltGr, which types like a plain key.
    const bool ctrlAlone =
        Holds(event.modifiers(), Qt::ControlModifier) && !Holds(event.modifiers(), Qt::AltModifier);
    if (key == Qt::Key_Backspace) {
        return ctrlAlone ? kCtrlBackspace : kBackspace;
    }
    if (key == Qt::Key_Escape) {
        return kEscape;
    }
    // Ctrl with a letter types the control characters 1 to 26, whatever text the
    // platform attaches to the event; Ctrl with any other key types nothing.
    if (ctrlAlone && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<KeyCode>(key - Qt::Key_A + 1);
    }
    const QString text = event.text();
    if (text.isEmpty() || ctrlAlone) {
        return std::nullopt;
    }
    return static_cast<KeyCode>(text.front().unicode());
}

KeyPressFilter::KeyPressFilter(QObject& textBox, Handler handler)
    : QObject(&textBox), handler_(std::move(handler)) {
    textBox.installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    if (IsAccessKeyChord(keyEvent) && !keyEvent.text().isEmpty()) {
        return true;
    }
    const std::optional<KeyCode> typed = TypedCharacterCode(keyEvent);
    if (!typed) {
        return false;
    }
    KeyCode code = *typed;
    handler_(code);
    return code == 0;
}

}  // namespace ploxen
