#pragma once

#include <string>

#include "platform/services.h"

// frmAbout's steps, written once for every toolkit.
namespace ploxen::about_box {

// What the box's steps need of its controls and of the main window.
class AboutBoxControls {
public:
    AboutBoxControls() = default;
    AboutBoxControls(const AboutBoxControls&) = delete;
    AboutBoxControls& operator=(const AboutBoxControls&) = delete;
    virtual ~AboutBoxControls() = default;

    virtual platform::TextBox& txtCopy() = 0;
    // The box, owner of its warning; the main window, owner of the shell request, since
    // the box may be gone by the time a browser asks anything.
    [[nodiscard]] virtual platform::OwnerWindow Box() = 0;
    [[nodiscard]] virtual platform::OwnerWindow MainWindow() = 0;
};

// "Version 2.07" for 2.7: the minor number follows a fixed ".0".
std::string VersionText(const platform::VersionNumbers& version);

// The address the link opens or copies: the shown one with a trailing "/".
std::string HomePageAddress();

// The link's Click: asks the shell to open the home page; when it cannot, puts the
// address on the clipboard through txtCopy and says so, or, when the clipboard did not
// take it, tells the user the address to open by hand. The message comes once the
// clipboard has been read back, which in a browser is after this returns: the controls
// and the services must outlive that.
void OpenHomePage(AboutBoxControls& controls, platform::Services& services);

}  // namespace ploxen::about_box
