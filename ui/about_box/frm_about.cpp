#include "ui/about_box/frm_about.h"

namespace ploxen {

// Not built yet: the About box's controls and steps come next.
frmAbout::frmAbout(platform::Services& services, QWidget* mainWindow)
    : services_(services), mainWindow_(mainWindow) {}

}  // namespace ploxen
