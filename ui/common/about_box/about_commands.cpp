#include "ui/common/about_box/about_commands.h"

#include "ui/common/about_box/about_texts.h"

namespace ploxen::about_box {

std::string VersionText(const platform::VersionNumbers& version) {
    std::string text{about_texts::kVersionPrefix};
    text += std::to_string(version.major);
    text += about_texts::kMinorPrefix;
    text += std::to_string(version.minor);
    return text;
}

std::string HomePageAddress() {
    std::string address{about_texts::kHomePage};
    address += about_texts::kAddressEnd;
    return address;
}

void OpenHomePage(AboutBoxControls& controls, platform::Services& services) {
    const std::string address = HomePageAddress();
    if (services.OpenAddress(controls.MainWindow(), address)) {
        return;
    }
    platform::TextBox& txtCopy = controls.txtCopy();
    txtCopy.SetText(address);
    txtCopy.SelectAll();
    services.CopySelection(txtCopy);
    // A copy request reports nothing, so only the clipboard itself can tell whether the
    // address is there to be pasted; telling the user it is when it is not leaves them
    // with nothing.
    services.ReadClipboardText([&controls, &services, address](std::string_view clipboard) {
        std::string message{about_texts::kBrowserFailed};
        message += about_texts::kLineBreak;
        if (clipboard == address) {
            message += about_texts::kAddressCopied;
        } else {
            message += about_texts::kPleaseOpenBefore;
            message += address;
            message += about_texts::kPleaseOpenAfter;
        }
        services.ShowMessage(controls.Box(), message, platform::MessageIcon::Warning);
    });
}

}  // namespace ploxen::about_box
