#pragma once

#include <QIcon>
#include <QImage>
#include <QLatin1String>
#include <array>

namespace ploxen {

// One image of the program icon inside the program: raw RGBA pixels, 8 bits a channel,
// rows from the top, made from the PNG of the same size by resources/icon/make_icons.sh.
struct ProgramIconImage {
    QLatin1String path;
    int size;
};

inline constexpr std::array<ProgramIconImage, 3> kProgramIconImages{{
    {QLatin1String(":/icons/ploxen-16.rgba"), 16},
    {QLatin1String(":/icons/ploxen-32.rgba"), 32},
    {QLatin1String(":/icons/ploxen-48.rgba"), 48},
}};

// Makes the paths above readable. The resources live in a static library, whose
// registration the linker would otherwise drop; every user of the icon calls this first,
// and calling it again does nothing.
void LoadProgramResources();

// One image of the icon; a null image when the resource is missing or of the wrong size.
QImage ProgramIconPixels(const ProgramIconImage& image);

// The program icon with all its sizes; loads the resources itself.
QIcon ProgramIcon();

}  // namespace ploxen
