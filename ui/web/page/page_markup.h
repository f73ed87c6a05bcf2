#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ploxen::web {

// index.html: the main window, the view of an ended program, the About box and the
// message box, from the designs' tables and texts. Where each element stands is the
// style sheet's (PageStyle).
std::string PageMarkup();

// ploxen.css: the rules that place and size the windows' elements and set the About
// box's fonts and colours, from the designs in twips, with the touch layout's sizes and
// the schemes' colours; then the page's hand-written style sheet, its custom media
// queries written out. None if it names a custom media query that is not known.
std::optional<std::string> PageStyleSheet(std::string_view handWritten);

// manifest.webmanifest: what a browser needs to install the page as an app.
std::string PageManifest();

}  // namespace ploxen::web
