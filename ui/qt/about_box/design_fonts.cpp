/*
 * Turns a design font into a QFont. FacesFor gives the family list that Qt tries in order, and
 * ToQFont adds a sans-serif hint, the point size, regular weight and the underline flag.
 */
#include "ui/qt/about_box/design_fonts.h"

#include <QStringList>

namespace ploxen {

namespace {

using about_box_design::DesignFace;

QStringList FacesFor(DesignFace face) {
    switch (face) {
        case DesignFace::Arial: return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
        case DesignFace::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    }
    // Reached only for a value outside the enum. The empty list leaves just the style hint to
    // choose a face.
    return {};
}

}  // namespace

QFont ToQFont(const about_box_design::DesignFont& design) {
    QFont font;
    font.setFamilies(FacesFor(design.face));
    // Used when none of the listed families is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(design.points);
    font.setWeight(QFont::Normal);
    font.setUnderline(design.underline);
    return font;
}

}  // namespace ploxen
