#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace ploxen::platform {

// The browser's asynchronous clipboard as the page's services and text boxes use it:
// writes go out at once, reads are answered later, each in the order asked.
class Clipboard {
public:
    using Reader = std::function<void(std::string_view text)>;

    // Plain text to the clipboard; a refusal goes unreported, as a text box's own copy's.
    // Writes wait for nothing, so any text box may send them.
    static void Write(std::string_view text);
    // Hands the clipboard's text to `then` once the browser has answered.
    void Read(Reader then);
    // The browser's answer to the oldest read still waiting: the text, empty when the
    // clipboard holds none or the browser refused to read it.
    void Answer(std::string_view text);

private:
    std::vector<Reader> waiting_;
};

}  // namespace ploxen::platform
