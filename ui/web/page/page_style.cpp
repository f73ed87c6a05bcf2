#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "ui/common/about_box/frm_about_design.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/web/about_box/frm_about_page.h"
#include "ui/web/main_window/frm_main_page.h"
#include "ui/web/page/page_markup.h"
#include "ui/web/page/site_files.h"
#include "ui/web/page/touch_layout.h"

namespace ploxen::web {

namespace {

namespace main_design = main_window_design;
namespace about_design = about_box_design;
namespace main_page = main_window_page;
namespace about_page = about_box_page;

// The windows' frames, a design pixel on either side of their inside.
constexpr int kWindowBorderPixels = 1;
// The margin the page keeps round the desktop window, both sides together.
constexpr int kDesktopMarginPixels = 16;

// A length of the design, in design pixels (15 twips each), which are CSS pixels: where
// the desktop window does not fit, the touch layout takes over rather than shrink it.
std::string Pixels(int pixels) {
    return "calc(" + std::to_string(pixels) + "*var(--px))";
}

// A number as CSS writes it: "48", "4.5".
std::string Number(double value) {
    std::array<char, 32> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "%g", value);
    return {digits.data(), static_cast<std::size_t>(std::max(length, 0))};
}

// Where the page wears its touch layout: where the main pointer is a finger, a tablet's
// included, or the screen is narrower than the desktop window with its margin. A comma
// list, where "or" would leave out older browsers. The hand-written style sheet names
// the condition as a custom media query, which no browser reads yet, and the generator
// writes it out.
constexpr std::string_view kTouchLayoutQuery = "(--touch-layout)";
std::string TouchLayoutCondition() {
    const int desktopWidth = TwipsToPixels(main_design::kInsideSize.width) +
                             2 * kWindowBorderPixels + kDesktopMarginPixels;
    return "(pointer: coarse), (width < " + std::to_string(desktopWidth) + "px)";
}

// The hand-written style sheet with its custom media queries written out; none if it
// names one that is not known.
std::optional<std::string> ResolveCustomMedia(std::string css) {
    const std::string condition = TouchLayoutCondition();
    for (std::size_t at = css.find(kTouchLayoutQuery); at != std::string::npos;
         at = css.find(kTouchLayoutQuery, at + condition.size())) {
        css.replace(at, kTouchLayoutQuery.size(), condition);
    }
    if (css.find("@media (--") != std::string::npos) {
        return std::nullopt;
    }
    return css;
}

std::string SchemeColours(const site::SchemeColours& colours) {
    return "--title-bar:" + std::string{colours.theme} +
           ";--page:" + std::string{colours.background};
}

class Rules {
public:
    void Rule(std::string_view selector, std::string_view declarations) {
        css_ += selector;
        css_ += '{';
        css_ += declarations;
        css_ += "}\n";
    }

    void Place(std::string_view id, const Twips& geometry) {
        Rule("#" + std::string{id}, "left:" + Pixels(TwipsToPixels(geometry.left)) +
                                        ";top:" + Pixels(TwipsToPixels(geometry.top)) + ";" +
                                        Size({geometry.width, geometry.height}));
    }

    static std::string Size(const TwipsSize& size) {
        return "width:" + Pixels(TwipsToPixels(size.width)) + ";height:" + Pixels(TwipsToPixels(size.height));
    }

    [[nodiscard]] const std::string& css() const { return css_; }

private:
    std::string css_;
};

std::string Colour(const about_design::Rgb& rgb) {
    return "rgb(" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
           std::to_string(rgb.blue) + ")";
}

std::string Font(const about_design::DesignFont& font) {
    // Points to CSS pixels, 96 to the inch.
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    const auto pixels = static_cast<int>(std::lround(font.points * kPixelsPerPoint));
    // The faces the box was drawn with, then those nearest them (Liberation Sans has
    // Arial's metrics).
    const std::string_view faces =
        font.face == about_design::DesignFace::Arial
            ? R"(Arial,"Liberation Sans",sans-serif)"
            : R"("MS Sans Serif","Microsoft Sans Serif",Tahoma,Arial,"Liberation Sans",sans-serif)";
    // The size is named too, for the touch layout to enlarge what is too small to read.
    return "--design-font-size:" + Pixels(pixels) + ";font:var(--design-font-size)/1.15 " +
           std::string{faces} + (font.underline ? ";text-decoration:underline" : "");
}

}  // namespace

// The generated rules come first, so that the hand-written ones, the touch layout's and
// the schemes', override them where they apply.
std::optional<std::string> PageStyleSheet(std::string_view handWritten) {
    Rules rules;
    std::string root = "--px:1px;--window-border:" + Pixels(kWindowBorderPixels) + ";" +
                       SchemeColours(site::kLightColours);
    for (const touch_layout::Size& size : touch_layout::kSizes) {
        root += ";--touch-" + std::string{size.name} + ":" + Number(size.value) +
                std::string{size.unit};
    }
    rules.Rule(":root", root);
    rules.Rule("@media (prefers-color-scheme: dark)",
               ":root{" + SchemeColours(site::kDarkColours) + "}");

    rules.Rule("#frmMain .inside", Rules::Size(main_design::kInsideSize));
    rules.Place(main_page::kFraInput, main_design::kFraInput);
    rules.Place(main_page::kTxtInput, main_design::kTxtInput);
    rules.Place(main_page::kLstUnits[0], main_design::kLstUnits0);
    rules.Place(main_page::kFraOutput, main_design::kFraOutput);
    rules.Place(main_page::kLblOutput, main_design::kLblOutput);
    rules.Place(main_page::kLstUnits[1], main_design::kLstUnits1);
    for (const main_page::Button& button : main_page::kButtons) {
        rules.Place(button.id, button.geometry);
    }
    const std::string rowHeight = Pixels(main_page::kListRowPixels);
    rules.Rule("[role=option]", "height:" + rowHeight + ";line-height:" + rowHeight);

    rules.Rule("#frmAbout .inside", Rules::Size(about_design::kInsideSize));
    struct Label {
        std::string_view id;
        Twips geometry;
        about_design::DesignFont font;
        std::string colour;
    };
    const std::array labels{
        Label{about_page::kLblTitle, about_design::kLblTitle, about_design::kTitleFont, Colour(about_design::kBlack)},
        Label{about_page::kLblVersion, about_design::kLblVersion, about_design::kVersionFont, "inherit"},
        Label{about_page::kLblDescription, about_design::kLblDescription, about_design::kDescriptionFont,
              Colour(about_design::kBlack)},
        Label{about_page::kLblLink, about_design::kLblLink, about_design::kLinkFont, Colour(about_design::kLinkBlue)},
    };
    for (const Label& label : labels) {
        rules.Place(label.id, label.geometry);
        rules.Rule("#" + std::string{label.id}, Font(label.font) + ";color:" + label.colour);
    }
    rules.Place(about_page::kLine1_1, about_design::kLine1_1);
    rules.Rule("#" + std::string{about_page::kLine1_1}, "background:" + Colour(about_design::kEtchGrey));
    rules.Place(about_page::kLine1_0, about_design::kLine1_0);
    rules.Rule("#" + std::string{about_page::kLine1_0}, "background:" + Colour(about_design::kWhite));
    rules.Place(about_page::kPicIcon, about_design::kPicIcon);
    rules.Rule("#" + std::string{about_page::kPicIcon}, "background:" + Colour(about_design::kWhite));
    rules.Place(about_page::kCmdOK, about_design::kCmdOK);
    std::optional<std::string> handWrittenRules = ResolveCustomMedia(std::string{handWritten});
    if (!handWrittenRules) {
        return std::nullopt;
    }
    return rules.css() + *handWrittenRules;
}

}  // namespace ploxen::web
