#pragma once

#include <QFont>

#include "ui/common/about_box/frm_about_design.h"

namespace ploxen {

// The design's font in Qt: its face, or the nearest faces to fall back on, in order;
// regular weight, at the design's point size.
QFont ToQFont(const about_box_design::DesignFont& design);

}  // namespace ploxen
