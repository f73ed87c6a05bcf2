#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/web/front_end/browser_double.h"

// The key events recorded in real browsers (recorded_keys.tsv, written by
// record_keys/record_keys.mjs): one row per event, grouped here into presses.
namespace ploxen::web::testing {

struct RecordedPress {
    std::string engine;
    std::string layout;
    // How the keys were sent: xdotool (real X key events), a driver (puppeteer,
    // selenium), or Chromium's input method emulation.
    std::string sent;
    std::string label;
    // What the front end must read from the press: a key ("Tab", "Shift+Tab", "Alt+P",
    // "Ctrl+C"), "type X" (the box then holds X) or "refuse" (it takes nothing).
    std::string reads;
    std::vector<DomEvent> events;
};

// The presses of one engine, layout and way of sending.
struct Recording {
    std::string engine;
    std::string layout;
    std::string sent;
    std::vector<RecordedPress> presses;
};

std::vector<Recording> LoadRecordings();

inline void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.engine << ' ' << recording.layout << ' ' << recording.sent;
}

}  // namespace ploxen::web::testing
