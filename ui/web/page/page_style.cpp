#include <array>
#include <cmath>
#include <string>

#include "ui/common/about_box/frm_about_design.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/web/about_box/frm_about_page.h"
#include "ui/web/main_window/frm_main_page.h"
#include "ui/web/page/page_markup.h"

namespace ploxen::web {

namespace {

namespace main_design = main_window_design;
namespace about_design = about_box_design;
namespace main_page = main_window_page;
namespace about_page = about_box_page;

// The windows' frames, a design pixel on either side of their inside.
constexpr int kWindowBorderPixels = 1;
// The margin the page keeps beside a window on a narrow screen.
constexpr int kNarrowMarginPixels = 16;

// A length of the design, in design pixels (15 twips each): one CSS pixel each, less on
// a screen too narrow for the main window, which then scales to fit.
std::string Pixels(int pixels) {
    return "calc(" + std::to_string(pixels) + "*var(--px))";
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
    return "font:" + Pixels(pixels) + "/1.15 " + std::string{faces} +
           (font.underline ? ";text-decoration:underline" : "");
}

}  // namespace

std::string PageStyle() {
    Rules rules;
    const int windowWidth = TwipsToPixels(main_design::kInsideSize.width) + 2 * kWindowBorderPixels;
    rules.Rule(":root", "--px:min(1px,(100vw - " + std::to_string(kNarrowMarginPixels) + "px)/" +
                            std::to_string(windowWidth) + ")");
    rules.Rule(".window", "border-width:" + Pixels(kWindowBorderPixels));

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
    return rules.css();
}

}  // namespace ploxen::web
