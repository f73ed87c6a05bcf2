#pragma once

#include <QRect>
#include <QSize>

#include "ui/common/twips.h"

namespace ploxen {

// Qt's logical pixels are those of a 96 dots-per-inch screen, and Qt's own high-DPI
// scaling keeps the proportions on denser screens, so the design converts at 96.
constexpr QRect ToQRect(const Twips& twips) {
    return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
            TwipsToPixels(twips.height)};
}

constexpr QSize ToQSize(const TwipsSize& twips) {
    return {TwipsToPixels(twips.width), TwipsToPixels(twips.height)};
}

}  // namespace ploxen
