#pragma once

#include <QRect>
#include <QSize>

namespace ploxen {

// The windows' designs are measured in twips (1/1440 inch). At 96 dots per inch 15 twips
// make one pixel; Qt's logical pixels are exactly those, and Qt's own high-DPI scaling
// keeps the proportions on denser screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

constexpr QSize TwipsSize(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace ploxen
