// The module's entry points, which ploxen.js calls: the page is ready, an event happened,
// a clipboard read has been answered. Each text arrives through the buffer of
// ploxen_buffer (platform/web/dom.cpp).
#include <cstddef>

#include "platform/web/dom.h"
#include "platform/web/wasm_interface.h"
#include "ui/web/page.h"
#include "ui/web/page_event.h"

namespace {

ploxen::web::Page& ThePage() {
    static ploxen::web::Page page;
    return page;
}

}  // namespace

PLOXEN_EXPORT("ploxen_start") void ploxen_start() {
    ThePage();
    ploxen::web::Page::Start();
}

// The event's fields packed as ReadPageEvent reads them; the answer says whether the
// browser's own handling is to be prevented.
PLOXEN_EXPORT("ploxen_event") int ploxen_event(std::size_t length, unsigned modifiers) {
    const std::string packed = ploxen::dom::TakeBuffer(length);
    return ThePage().Handle(ploxen::web::ReadPageEvent(packed, modifiers));
}

// The clipboard's text, empty when it held none or the browser refused to read it.
PLOXEN_EXPORT("ploxen_clipboard_read") void ploxen_clipboard_read(std::size_t length) {
    ThePage().ClipboardRead(ploxen::dom::TakeBuffer(length));
}
