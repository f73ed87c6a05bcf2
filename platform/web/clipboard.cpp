/*
 * Pairs the browser's clipboard answers with the waiting reads, in the order the reads were made.
 */
#include "platform/web/clipboard.h"

#include <utility>

#include "platform/web/dom.h"

namespace ploxen::platform {

void Clipboard::Write(std::string_view text) { dom::WriteClipboard(text); }

void Clipboard::Read(Reader then) {
    waiting_.push_back(std::move(then));
    dom::ReadClipboard();
}

void Clipboard::Answer(std::string_view text) {
    if (waiting_.empty()) {
        return;
    }
    // Taken off the queue before it runs, so a read it starts waits behind the rest.
    const Reader then = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    then(text);
}

}  // namespace ploxen::platform
