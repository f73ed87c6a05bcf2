#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "ui/common/main_window/key_filter_rule.h"

class QKeyEvent;

namespace ploxen {

// The character a key press types, control characters included (Ctrl+X types 24,
// Escape 27), as a Windows text box would be told of it; no value for a key that types
// nothing and keeps its own effect (Delete, the arrows, Home, End, Tab, Enter).
std::optional<KeyCode> TypedCharacterCode(const QKeyEvent& event);

// Hands every character typed into the watched text box to a key-press handler, which
// may set the code to 0 to cancel it; any other code goes on unchanged.
class KeyPressFilter final : public QObject {
public:
    using Handler = std::function<void(KeyCode&)>;

    KeyPressFilter(QObject& textBox, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

}  // namespace ploxen
