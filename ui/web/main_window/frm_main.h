#pragma once

#include <array>
#include <string>

#include "platform/web/text_boxes.h"
#include "platform/web/web_services.h"
#include "ui/common/main_window/main_window_commands.h"
#include "ui/web/about_box/frm_about.h"
#include "ui/web/main_window/menu_bar.h"
#include "ui/web/page_event.h"

namespace ploxen::web {

// The program's main window as the page's elements, which the page generator wrote from
// the same design. Its commands are the shared ones; this class turns the page's events
// into them, gives them its elements, and works what the browser does not give a page by
// itself: the desktop's Tab order, the default button, the access keys, the menus and the
// unit lists' keys.
class frmMain final : public main_window::MainWindowControls {
public:
    explicit frmMain(platform::WebServices& services);

    // The page is ready: the input box, read-only until then, takes typing.
    static void Start();

    // An event of the page while no modal box or window is open.
    [[nodiscard]] EventAnswer Handle(const PageEvent& event);

    [[nodiscard]] frmAbout& AboutBox() { return about_; }

    [[nodiscard]] CategoryTag Tag(int list) const override;

private:
    // What the shared commands do to the elements.
    platform::TextBox& txtInput() override { return txtInputBox_; }
    platform::TextBox& txtCopy() override { return txtCopyBox_; }
    [[nodiscard]] std::string OutputCaption() const override { return output_; }
    void SetOutputCaption(std::string_view caption) override;
    [[nodiscard]] UnitRow ListIndex(int list) const override;
    void SetListIndex(int list, UnitRow row) override;
    void SetTag(int list, CategoryTag tag) override;
    void MoveFocus(FocusTarget target) override;
    [[nodiscard]] platform::OwnerWindow Owner() override { return {.handle = this}; }

    [[nodiscard]] EventAnswer Click(const PageEvent& event);
    [[nodiscard]] EventAnswer KeyDown(const PageEvent& event);
    [[nodiscard]] EventAnswer BeforeInput(const PageEvent& event);
    [[nodiscard]] bool PressAccessKey(char letter);
    [[nodiscard]] bool MoveInList(int list, const PageEvent& event);
    void RunMenuCommand(main_window_page::MenuCommand command);
    // Shows the row as selected and in view, or none for kNoRow.
    void ShowListIndex(int list, UnitRow row);

    // One handler per control event; the input box's key press is txtInput_KeyPress in
    // frm_main.cpp, which needs nothing of the window.
    void lstUnits_Click(int index);
    void cmdConvert_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void cmdStartAgain_Click();

    // The window's end: the browser closes the tab if it may; otherwise the page shows
    // that the program has ended, with a button that brings the window back.
    void Unload();

    platform::WebServices& services_;
    platform::DomTextBox txtInputBox_;
    platform::HiddenTextBox txtCopyBox_;
    std::string output_;
    std::array<UnitRow, 2> rows_{kNoRow, kNoRow};
    std::array<CategoryTag, 2> tags_{texts::kInvalid, texts::kInvalid};
    MenuBar menus_;
    frmAbout about_;
    bool ended_ = false;
};

}  // namespace ploxen::web
