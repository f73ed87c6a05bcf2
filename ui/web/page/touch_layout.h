#pragma once

#include <array>
#include <string_view>

// The sizes of the touch layout, the page's second skin, worn where a finger is the main
// pointer or the screen is too narrow for the desktop window. The page generator writes
// each as a custom property of the style sheet (--touch-target, ...), from which the
// touch rules derive every length they set; the desktop layout keeps its twips.
namespace ploxen::web::touch_layout {

struct Size {
    std::string_view name;  // the custom property's, after "--touch-"
    double value;
    std::string_view unit;
};

// clang-format off
inline constexpr std::array kSizes{
    // The least width and height of anything a finger picks: Android's 48 dp, which is
    // more than the 44 CSS pixels of Apple's guidelines and WCAG's target size.
    Size{.name = "target",     .value = 48,  .unit = "px"},
    // The least room between two targets.
    Size{.name = "gap",        .value = 8,   .unit = "px"},
    // The least size of any text; below 16 px Safari on an iPhone zooms into a box that
    // takes the focus.
    Size{.name = "text",       .value = 16,  .unit = "px"},
    // The numbers: the input box's and the result's text.
    Size{.name = "value-text", .value = 20,  .unit = "px"},
    // Between the screen's edge and what the window holds.
    Size{.name = "margin",     .value = 16,  .unit = "px"},
    // The widest the window grows, on a tablet, and the widest a dialog grows.
    Size{.name = "column",     .value = 560, .unit = "px"},
    Size{.name = "dialog",     .value = 400, .unit = "px"},
    // The rows a unit list shows whole wherever it is scrolled; at its top, part of the
    // next shows too, which tells that it scrolls.
    Size{.name = "list-rows",  .value = 4,   .unit = ""},
};
// clang-format on

}  // namespace ploxen::web::touch_layout
