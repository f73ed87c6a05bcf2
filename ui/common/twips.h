#pragma once

namespace ploxen {

// The windows' designs are measured in twips (1/1440 inch). At 96 dots per inch 15 twips
// make one pixel; at other densities the same design scales with the screen's dots per
// inch, so a window keeps its proportions on any monitor.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kDesignDotsPerInch = 96;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

// Twips to whole pixels at the given density, rounded down as the design's own
// 15-twip grid is at 96 dots per inch.
constexpr int TwipsToPixels(int twips, int dotsPerInch = kDesignDotsPerInch) {
    return twips * dotsPerInch / kTwipsPerInch;
}

}  // namespace ploxen
