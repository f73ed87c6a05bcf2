#pragma once

#include <string>

namespace ploxen::web {

// index.html: the main window, the view of an ended program, the About box and the
// message box, from the designs' tables and texts. Where each element stands is the
// style sheet's (PageStyle).
std::string PageMarkup();

// The rules of the style sheet that place and size the windows' elements and set the
// About box's fonts and colours, from the designs in twips; the page's hand-written
// style sheet comes before them.
std::string PageStyle();

// manifest.webmanifest: what a browser needs to install the page as an app.
std::string PageManifest();

}  // namespace ploxen::web
