#pragma once

#include <QObject>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;

namespace ploxen {

// A typed character as the key-press handler of a text box sees it; 0 cancels it.
using KeyCode = std::int16_t;

// The characters a number can need: digits, backspace, the decimal point, the exponent
// marks and the minus sign. Judged one at a time, never against the text already there.
inline constexpr std::array<KeyCode, 5> kKeysBesideDigits{8, '.', 'e', 'E', '-'};

constexpr bool KeyFilterPasses(KeyCode code) {
    return (code >= '0' && code <= '9') ||
           std::ranges::any_of(kKeysBesideDigits,
                               [code](KeyCode passing) { return code == passing; });
}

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
