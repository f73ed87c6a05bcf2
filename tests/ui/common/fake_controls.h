#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"
#include "ui/common/about_box/about_commands.h"
#include "ui/common/main_window/main_window_commands.h"

namespace ploxen::testing {

// A text box as plain values: its text and the selection in it (bytes; the tests type
// ASCII). Its own clipboard requests are never sent here: the recording services stand
// in for them.
class FakeTextBox final : public platform::TextBox {
public:
    [[nodiscard]] std::string Text() const override { return text; }
    void SetText(std::string_view newText) override {
        text = newText;
        selectionStart = text.size();
        selectionLength = 0;
    }
    void SelectAll() override {
        selectionStart = 0;
        selectionLength = text.size();
    }
    [[nodiscard]] std::string SelectedText() const override {
        return text.substr(selectionStart, selectionLength);
    }
    void ReplaceSelection(std::string_view inserted) override {
        text.replace(selectionStart, selectionLength, inserted);
        selectionStart += inserted.size();
        selectionLength = 0;
    }
    void SendCopyRequest() override { ++ownRequests; }
    void SendPasteRequest() override { ++ownRequests; }

    std::string text;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
    int ownRequests = 0;
};

// frmMain's controls as plain values. Setting a list's row from code runs the shared
// Tag update, as a real list's Click does.
class FakeMainWindow final : public main_window::MainWindowControls {
public:
    platform::TextBox& txtInput() override { return input; }
    platform::TextBox& txtCopy() override { return copyBox; }
    [[nodiscard]] std::string OutputCaption() const override { return output; }
    void SetOutputCaption(std::string_view caption) override { output = caption; }
    [[nodiscard]] UnitRow ListIndex(int list) const override { return rows.at(Index(list)); }
    void SetListIndex(int list, UnitRow row) override {
        rowsSetFromCode.emplace_back(list, row);
        rows.at(Index(list)) = row;
        main_window::UpdateTag(*this, list);
    }
    [[nodiscard]] CategoryTag Tag(int list) const override { return tags.at(Index(list)); }
    void SetTag(int list, CategoryTag tag) override { tags.at(Index(list)) = tag; }
    void MoveFocus(FocusTarget target) override { focus = target; }
    [[nodiscard]] platform::OwnerWindow Owner() override { return {.handle = this}; }

    // A user's pick: the row, then the list's Click.
    void Pick(int list, UnitRow row) {
        rows.at(Index(list)) = row;
        main_window::UpdateTag(*this, list);
    }

    FakeTextBox input;
    FakeTextBox copyBox;
    std::string output;
    std::array<UnitRow, 2> rows{kNoRow, kNoRow};
    std::array<CategoryTag, 2> tags{texts::kInvalid, texts::kInvalid};
    FocusTarget focus = FocusTarget::None;
    std::vector<std::pair<int, UnitRow>> rowsSetFromCode;

private:
    static std::size_t Index(int list) { return static_cast<std::size_t>(list); }
};

class FakeAboutBox final : public about_box::AboutBoxControls {
public:
    platform::TextBox& txtCopy() override { return copyBox; }
    [[nodiscard]] platform::OwnerWindow Box() override { return {.handle = &copyBox}; }
    [[nodiscard]] platform::OwnerWindow MainWindow() override { return {.handle = this}; }

    FakeTextBox copyBox;
};

}  // namespace ploxen::testing
