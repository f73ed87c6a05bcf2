#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/unit_catalogue.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/common/main_window/frm_main_texts.h"

// frmMain as a page: the ids of its elements, its menus, and the texts only the page
// shows. The page generator writes the elements from these, and the window finds them by
// the same ids.
namespace ploxen::main_window_page {

inline constexpr std::string_view kWindow = "frmMain";
inline constexpr std::string_view kCaption = "frmMainCaption";
inline constexpr std::string_view kMenuBar = "menuBar";
inline constexpr std::string_view kFraInput = "fraInput";
inline constexpr std::string_view kTxtInput = "txtInput";
inline constexpr std::string_view kFraOutput = "fraOutput";
inline constexpr std::string_view kLblOutput = "lblOutput";
inline constexpr std::string_view kCmdClear = "cmdClear";
inline constexpr std::string_view kCmdConvert = "cmdConvert";
inline constexpr std::string_view kCmdExit = "cmdExit";
// lstUnits(0) and lstUnits(1).
inline constexpr std::array<std::string_view, 2> kLstUnits{"lstUnits0", "lstUnits1"};

// What a browser shows once Exit could not close its tab.
inline constexpr std::string_view kEnded = "ended";
inline constexpr std::string_view kEndedText = "endedText";
inline constexpr std::string_view kCmdStartAgain = "cmdStartAgain";
inline constexpr std::string_view kHasEnded = " has ended.";  // after the program's name
inline constexpr std::string_view kStartAgain = "Start again";

// The height of a unit list's row in CSS pixels, which sets how many rows a page holds.
inline constexpr int kListRowPixels = 15;

// A row of a unit list: "lstUnits0-12" is row 12 of the input-unit list.
std::string RowId(int list, UnitRow row);
struct ListRow {
    int list = 0;
    UnitRow row = kNoRow;
};
std::optional<ListRow> ReadRowId(std::string_view id);

// The index of the unit list with this id, if it is one.
std::optional<int> ListOfId(std::string_view id);

constexpr std::string_view TabStopId(main_window_design::TabStop stop) {
    using main_window_design::TabStop;
    switch (stop) {
        case TabStop::txtInput: return kTxtInput;
        case TabStop::cmdClear: return kCmdClear;
        case TabStop::cmdConvert: return kCmdConvert;
        case TabStop::cmdExit: return kCmdExit;
        case TabStop::lstUnits0: return kLstUnits[0];
        case TabStop::lstUnits1: return kLstUnits[1];
    }
    return {};
}

// What a menu item does; None is the separator line.
enum class MenuCommand { None, About, Exit, Copy, Paste };

struct MenuItem {
    std::string_view id;
    std::string_view caption;
    MenuCommand command = MenuCommand::None;
    // The shortcut as the menu shows it, and as ARIA names it to assistive technology.
    std::string_view shortcut = {};
    std::string_view ariaShortcut = {};
};

struct Menu {
    std::string_view id;
    std::string_view caption;
    std::string_view popupId;
    std::span<const MenuItem> items;
};

constexpr MenuItem Item(std::string_view id, std::string_view caption, MenuCommand command,
                        std::string_view shortcut = {}, std::string_view ariaShortcut = {}) {
    return {.id = id, .caption = caption, .command = command, .shortcut = shortcut, .ariaShortcut = ariaShortcut};
}

inline constexpr std::array kProgramMenuItems{
    Item("mnuAbout", main_window_texts::kMnuAbout, MenuCommand::About),
    Item("mnusep", {}, MenuCommand::None),
    Item("mnuExit", main_window_texts::kMnuExit, MenuCommand::Exit),
};
inline constexpr std::array kEditMenuItems{
    Item("mnuCopy", main_window_texts::kMnuCopy, MenuCommand::Copy, "Ctrl+C", "Control+C"),
    Item("mnuPaste", main_window_texts::kMnuPaste, MenuCommand::Paste, "Ctrl+V", "Control+V"),
};

// The menu bar, left to right.
inline constexpr std::array kMenus{
    Menu{.id = "mnuProgram",
         .caption = main_window_texts::kMnuProgram,
         .popupId = "mnuProgramItems",
         .items = kProgramMenuItems},
    Menu{.id = "mnuEdit",
         .caption = main_window_texts::kMnuEdit,
         .popupId = "mnuEditItems",
         .items = kEditMenuItems},
};

// The three buttons with their captions, left to right.
struct Button {
    std::string_view id;
    std::string_view caption;
    std::string_view accessibleName;
    std::string_view description;
    Twips geometry;
};
inline constexpr std::array kButtons{
    Button{kCmdClear, main_window_texts::kCmdClear, main_window_texts::kCmdClearName,
           main_window_texts::kCmdClearDescription, main_window_design::kCmdClear},
    Button{kCmdConvert, main_window_texts::kCmdConvert, main_window_texts::kCmdConvertName,
           main_window_texts::kCmdConvertDescription, main_window_design::kCmdConvert},
    Button{kCmdExit, main_window_texts::kCmdExit, main_window_texts::kCmdExitName,
           main_window_texts::kCmdExitDescription, main_window_design::kCmdExit},
};

// The id of the hidden element that describes a control to assistive technology.
std::string DescriptionId(std::string_view controlId);

}  // namespace ploxen::main_window_page
