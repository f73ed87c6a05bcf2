#pragma once

#include <QFont>

namespace ploxen {

// The faces the About box was drawn with. Few Linux desktops have them, so each names
// the nearest faces to fall back on, in order.
enum class DesignFace { MsSansSerif, Arial };

// Regular weight, at the point size given.
QFont DesignFont(DesignFace face, qreal points);

}  // namespace ploxen
