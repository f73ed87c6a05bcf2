#include "ui/qt/about_box/design_fonts.h"

#include <QStringList>

namespace ploxen {

namespace {

// Liberation Sans has Arial's metrics, so text laid out for Arial fits the same boxes.
// MS Sans Serif was a bitmap face of Arial's proportions; Microsoft Sans Serif is its
// scalable successor.
QStringList FacesFor(DesignFace face) {
    switch (face) {
        case DesignFace::Arial: return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
        case DesignFace::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    }
    return {};
}

}  // namespace

QFont DesignFont(DesignFace face, qreal points) {
    QFont font;
    font.setFamilies(FacesFor(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace ploxen
