#pragma once

#include <array>
#include <cstddef>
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
    // The widest the window grows, on a tablet.
    Size{.name = "column",     .value = 560, .unit = "px"},
    // The widest a message or the About box grows.
    Size{.name = "dialog",     .value = 400, .unit = "px"},
    // The rows a unit list shows whole wherever it is scrolled; at its top, part of the
    // next shows too, which tells that it scrolls.
    Size{.name = "list-rows",  .value = 4,   .unit = ""},
};
// clang-format on

// Each custom property is written once.
constexpr bool NamesAreUnique() {
    for (std::size_t one = 0; one < kSizes.size(); ++one) {
        for (std::size_t other = one + 1; other < kSizes.size(); ++other) {
            if (kSizes[one].name == kSizes[other].name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(NamesAreUnique());

}  // namespace ploxen::web::touch_layout
