#pragma once

#include <QIcon>
#include <QLatin1String>
#include <array>

namespace ploxen {

// The program icon's images inside the program, one per size.
inline constexpr QLatin1String kProgramIcon16{":/icons/ploxen-16.png"};
inline constexpr QLatin1String kProgramIcon32{":/icons/ploxen-32.png"};
inline constexpr QLatin1String kProgramIcon48{":/icons/ploxen-48.png"};
inline constexpr std::array<QLatin1String, 3> kProgramIconImages{kProgramIcon16, kProgramIcon32,
                                                                 kProgramIcon48};

// Makes the paths above readable. The resources live in a static library, whose
// registration the linker would otherwise drop; every user of the icon calls this first,
// and calling it again does nothing.
void LoadProgramResources();

// The program icon with all its sizes; loads the resources itself.
QIcon ProgramIcon();

}  // namespace ploxen
