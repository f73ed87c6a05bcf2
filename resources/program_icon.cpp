#include "resources/program_icon.h"

#include <QString>

// Q_INIT_RESOURCE names a function that rcc defines outside every namespace, so it
// must be used from outside ours.
static void RegisterPloxenQrc() {
    Q_INIT_RESOURCE(ploxen);
}

namespace ploxen {

void LoadProgramResources() {
    static const bool registered = [] {
        RegisterPloxenQrc();
        return true;
    }();
    static_cast<void>(registered);
}

QIcon ProgramIcon() {
    LoadProgramResources();
    QIcon icon;
    for (const QLatin1String path : kProgramIconImages) {
        icon.addFile(QString(path));
    }
    return icon;
}

}  // namespace ploxen
