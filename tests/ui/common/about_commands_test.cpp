#include "ui/common/about_box/about_commands.h"

#include <gtest/gtest.h>

#include "tests/support/recording_services.h"
#include "tests/ui/common/fake_controls.h"

namespace ploxen::about_box {
namespace {

using testing::FakeAboutBox;
using testing::RecordingServices;

TEST(AboutBoxVersionText, IsMajorThenAFixedDotZeroThenMinor) {
    EXPECT_EQ(VersionText({.major = 2, .minor = 7, .revision = 0}), "Version 2.07");
    EXPECT_EQ(VersionText({.major = 2, .minor = 10, .revision = 3}), "Version 2.010");
    EXPECT_EQ(VersionText({.major = 12, .minor = 0, .revision = 0}), "Version 12.00");
}

class AboutBoxLink : public ::testing::Test {
protected:
    FakeAboutBox box;
    RecordingServices services;
};

TEST_F(AboutBoxLink, OpensTheAddressWithItsSlashOwnedByTheMainWindow) {
    services.clipboard = "held before";
    OpenHomePage(box, services);

    EXPECT_EQ(services.openedAddresses, std::vector<std::string>{"http://www.example.com/"});
    EXPECT_EQ(services.shellOwners.front(), box.MainWindow());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.clipboard, "held before");
}

TEST_F(AboutBoxLink, WhenTheShellFailsCopiesTheAddressAndSaysSo) {
    services.shellOpensAddresses = false;
    OpenHomePage(box, services);

    EXPECT_EQ(services.clipboard, "http://www.example.com/");
    EXPECT_EQ(box.copyBox.text, "http://www.example.com/");
    const auto shown = services.OnlyMessage();
    ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
    EXPECT_EQ(shown->text, "Error launching default web browser!\r\nURL copied to clipboard.");
    EXPECT_EQ(shown->icon, platform::MessageIcon::Warning);
    EXPECT_EQ(shown->owner, box.Box());
}

// Saying the address was copied when the clipboard refused it would leave the user with
// nothing; the message then gives the address instead.
TEST_F(AboutBoxLink, WhenTheClipboardRefusesTheAddressTheMessageGivesIt) {
    services.shellOpensAddresses = false;
    services.clipboardRefusesCopies = true;
    OpenHomePage(box, services);

    const auto shown = services.OnlyMessage();
    ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
    EXPECT_EQ(shown->text, "Error launching default web browser!\r\n"
                           "Please open http://www.example.com/ in your browser.");
}

// Text already on the clipboard is not the address: with the copy refused, the message
// still gives the address rather than claiming a copy that did not happen.
TEST_F(AboutBoxLink, WhenTheClipboardKeepsOlderTextTheMessageGivesTheAddress) {
    services.shellOpensAddresses = false;
    services.clipboardRefusesCopies = true;
    services.clipboard = "held before";
    OpenHomePage(box, services);

    EXPECT_EQ(services.clipboard, "held before");
    const auto shown = services.OnlyMessage();
    ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
    EXPECT_EQ(shown->text, "Error launching default web browser!\r\n"
                           "Please open http://www.example.com/ in your browser.");
}

// A browser reads the clipboard back only after the click's handler has returned: the
// warning waits for that answer, and then says what the clipboard held.
TEST_F(AboutBoxLink, TheWarningWaitsForTheClipboardToBeReadBack) {
    services.shellOpensAddresses = false;
    services.clipboardAnswersLater = true;
    OpenHomePage(box, services);

    EXPECT_EQ(services.clipboardReads, 1);
    EXPECT_TRUE(services.messages.empty());
    services.AnswerClipboardReads();
    const auto shown = services.OnlyMessage();
    ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
    EXPECT_EQ(shown->text, "Error launching default web browser!\r\nURL copied to clipboard.");
    EXPECT_EQ(shown->owner, box.Box());
}

}  // namespace
}  // namespace ploxen::about_box
