#pragma once

#include <cstdint>

#include "ui/common/twips.h"

// frmAbout's design: places in twips from the box's inside top-left corner, fonts and
// colours.
namespace ploxen::about_box_design {

inline constexpr TwipsSize kInsideSize{.width = 3135, .height = 3975};

// clang-format off
inline constexpr Twips kLblTitle       { 120,  240, 2925, 1080};
inline constexpr Twips kLblVersion     { 120, 1320, 2925,  345};
inline constexpr Twips kLblDescription { 120, 1800, 2925,  330};
inline constexpr Twips kLblLink        { 645, 2160, 1845,  195};
// The grey line one pixel above the white one draws a groove.
inline constexpr Twips kLine1_1        { 120, 2565, 2880,   15};
inline constexpr Twips kLine1_0        { 120, 2580, 2880,   30};
inline constexpr Twips kPicIcon        {1320, 2760,  540,  540};
inline constexpr Twips kCmdOK          { 960, 3480, 1260,  345};
inline constexpr Twips kTxtCopy        {2280, 2880,  735,  285};
// clang-format on

// The link is sized to its address as measured in the face that draws it, whatever face
// stands in for the design's, with room for one average character on either side, and
// its centre on the centre of the box's width; kLblLink keeps its top. The design's fixed
// width cuts the address off in a wider face, and a renderer may draw a line a few pixels
// wider than it measures it (Wine does); the room is never seen, as the text is centred.
struct LinkSpan {
    int left;
    int width;
};
constexpr LinkSpan PlaceLink(int insideWidth, int textWidth, int averageCharWidth) {
    const int width = textWidth + 2 * averageCharWidth;
    return {.left = (insideWidth - width) / 2, .width = width};
}

inline constexpr int kIconImageSide = 32;

// The faces the box was drawn with. Few systems beyond Windows have them, so each names
// the nearest faces to fall back on, in order: Liberation Sans has Arial's metrics, and
// Microsoft Sans Serif is the scalable successor of the bitmap MS Sans Serif.
enum class DesignFace { MsSansSerif, Arial };

struct DesignFont {
    DesignFace face;
    double points;
    bool underline = false;
};

inline constexpr DesignFont kTitleFont{.face = DesignFace::Arial, .points = 24};
inline constexpr DesignFont kVersionFont{.face = DesignFace::MsSansSerif, .points = 13.5};
inline constexpr DesignFont kDescriptionFont{.face = DesignFace::MsSansSerif, .points = 9.75};
inline constexpr DesignFont kLinkFont{.face = DesignFace::MsSansSerif, .points = 8.25, .underline = true};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kEtchGrey{128, 128, 128};
inline constexpr Rgb kLinkBlue{0, 0, 255};

}  // namespace ploxen::about_box_design
