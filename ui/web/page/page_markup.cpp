/*
 * Builds the whole index.html as one string with Markup: the head, then a body holding the main
 * window, the ended view, the About dialog and the message box, in that order. Ids, captions and
 * menus are read from the same page tables the window's code uses (main_window_page,
 * about_box_page, message_box), so the ids written here are the ones those tables give the window.
 * Each Write function opens and closes all its own elements, so the order of the calls in
 * PageMarkup is the order of the document.
 */
#include "ui/web/page/page_markup.h"

#include <array>
#include <string>

#include "core/unit_catalogue.h"
#include "platform/services.h"
#include "platform/web/message_box.h"
#include "ui/common/about_box/about_commands.h"
#include "ui/common/about_box/about_texts.h"
#include "ui/common/main_window/frm_main_texts.h"
#include "ui/web/about_box/frm_about_page.h"
#include "ui/web/caption.h"
#include "ui/web/main_window/frm_main_page.h"
#include "ui/web/page/markup.h"
#include "ui/web/page/site_files.h"

namespace ploxen::web {

namespace {

namespace main_page = main_window_page;
namespace about_page = about_box_page;
namespace message_box = platform::message_box;
namespace captions = main_window_texts;

// Only the site's own files, and WebAssembly compiled from them.
constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

// The pictures of the message box's icons, drawn as the desktop's error and warning icons.
constexpr std::string_view kErrorPicture =
    R"(<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">)"
    R"(<circle cx="16" cy="16" r="15" fill="#d42f2f" stroke="#9b1c1c"/>)"
    R"(<path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/></svg>)";
constexpr std::string_view kWarningPicture =
    R"(<svg viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">)"
    R"(<path d="M16 2L31 29H1z" fill="#f7c400" stroke="#9c7a00" stroke-linejoin="round"/>)"
    R"(<path d="M16 10v10" stroke="#000" stroke-width="3.5" stroke-linecap="round"/>)"
    R"(<circle cx="16" cy="24.5" r="2" fill="#000"/></svg>)";

// Alt and the caption's access key, as ARIA names a shortcut ("Alt+L").
std::string AltShortcut(std::string_view caption) {
    std::string shortcut{"Alt+"};
    // The arithmetic turns a lowercase access key into its capital, as 'c' into 'C'.
    shortcut += static_cast<char>(AccessKey(caption) - 'a' + 'A');
    return shortcut;
}

void WriteHead(Markup& page) {
    // The script needs an end tag, so it is written with Open and Close rather than Empty; defer
    // runs it once the document has been parsed, after the elements below exist.
    page.Raw("<!DOCTYPE html>")
        .Open("html", {{"lang", "en"}})
        .Open("head")
        .Empty("meta", {{"charset", "utf-8"}})
        .Empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}})
        .Empty("meta", {{"http-equiv", "Content-Security-Policy"}, {"content", kContentSecurityPolicy}})
        .Element("title", {}, platform::kProgramName)
        .Empty("meta", {{"name", "description"}, {"content", site::kDescription}})
        // The page draws both schemes itself; the browser paints its own parts to match.
        .Empty("meta", {{"name", "color-scheme"}, {"content", "light dark"}})
        .Empty("meta", {{"name", "theme-color"},
                        {"content", site::kLightColours.theme},
                        {"media", "(prefers-color-scheme: light)"}})
        .Empty("meta", {{"name", "theme-color"},
                        {"content", site::kDarkColours.theme},
                        {"media", "(prefers-color-scheme: dark)"}})
        .Empty("link", {{"rel", "manifest"}, {"href", site::kManifest}})
        .Empty("link", {{"rel", "icon"}, {"href", site::kIcon}, {"type", "image/svg+xml"}})
        .Empty("link", {{"rel", "apple-touch-icon"}, {"href", site::kIcon192}})
        .Empty("link", {{"rel", "stylesheet"}, {"href", site::kStyleSheet}})
        .Open("script", {{"src", site::kScript}, {"defer"}})
        .Close("script")
        .Close("head");
}

// A window's title bar: the program icon, and the caption in an element of the tag and id
// given, which names the window.
void WriteTitleBar(Markup& page, std::string_view id, std::string_view tag, std::string_view text) {
    // The bare alt marks the icon as decorative, so the caption element alone names the window
    // through aria-labelledby.
    page.Open("div", {{"class", "caption"}})
        .Empty("img", {{"class", "icon"}, {"src", site::kIcon}, {"alt"}, {"width", "16"}, {"height", "16"}})
        .Element(tag, {{"id", id}}, text)
        .Close("div");
}

void WriteMenuBar(Markup& page) {
    page.Open("div", {{"id", main_page::kMenuBar}, {"role", "menubar"}});
    for (const main_page::Menu& menu : main_page::kMenus) {
        const std::string shortcut = AltShortcut(menu.caption);
        // Each menu title takes the focus only from script (tabindex -1), and its popup starts
        // hidden; MenuBar finds both by these ids to flip aria-expanded and hidden.
        page.Open("div", {{"class", "menu"}, {"role", "none"}})
            .Open("div", {{"id", menu.id},
                          {"role", "menuitem"},
                          {"tabindex", "-1"},
                          {"aria-haspopup", "menu"},
                          {"aria-expanded", "false"},
                          {"aria-controls", menu.popupId},
                          {"aria-keyshortcuts", shortcut}})
            .Caption(menu.caption)
            .Close("div")
            .Open("div", {{"id", menu.popupId}, {"class", "popup"}, {"role", "menu"},
                          {"aria-labelledby", menu.id}, {"hidden"}});
        for (const main_page::MenuItem& item : menu.items) {
            if (item.command == main_page::MenuCommand::None) {
                // The separator gets its id but no tabindex; MenuBar's Step never highlights it.
                page.Element("div", {{"id", item.id}, {"role", "separator"}}, {});
                continue;
            }
            // The visible shortcut span is aria-hidden, so a screen reader hears the shortcut only
            // once, from aria-keyshortcuts.
            if (item.shortcut.empty()) {
                page.Open("div", {{"id", item.id}, {"role", "menuitem"}, {"tabindex", "-1"}});
            } else {
                page.Open("div", {{"id", item.id}, {"role", "menuitem"}, {"tabindex", "-1"},
                                  {"aria-keyshortcuts", item.ariaShortcut}});
            }
            page.Open("span").Caption(item.caption).Close("span");
            if (!item.shortcut.empty()) {
                page.Element("span", {{"class", "shortcut"}, {"aria-hidden", "true"}}, item.shortcut);
            }
            page.Close("div");
        }
        // Closes the popup, then the menu's wrapper.
        page.Close("div").Close("div");
    }
    page.Close("div");
}

void WriteUnitList(Markup& page, int list, std::string_view name) {
    // at throws std::out_of_range for a list other than 0 or 1.
    const std::string_view id = main_page::kLstUnits.at(static_cast<std::size_t>(list));
    // Names the span WriteMainWindow writes hidden for this list under the same DescriptionId.
    const std::string description = main_page::DescriptionId(id);
    page.Open("div", {{"id", id}, {"class", "list"}, {"role", "listbox"}, {"tabindex", "0"},
                      {"aria-label", name}, {"aria-describedby", description}});
    // One option per entry of kUnitRowTexts, each id made by RowId, so ReadRowId maps any of them
    // back: row 3 of list 1 is "lstUnits1-3", read back as list 1, row 3. Every option starts
    // unselected.
    for (std::size_t row = 0; row < kUnitRowTexts.size(); ++row) {
        const std::string rowId = main_page::RowId(list, static_cast<UnitRow>(row));
        page.Element("div", {{"id", rowId}, {"role", "option"}, {"aria-selected", "false"}},
                     kUnitRowTexts[row]);
    }
    page.Close("div");
}

// The order of the elements puts the first stop of the desktop's Tab order first and
// its last stop last, so that Tab enters and leaves the window where it does there; the
// window moves Tab between them itself.
void WriteMainWindow(Markup& page) {
    // Names a hidden span written at the end of this function; each aria-describedby here points
    // at one of those spans.
    const std::string inputDescription = main_page::DescriptionId(main_page::kTxtInput);
    page.Open("main", {{"id", main_page::kWindow}, {"class", "window"}, {"aria-labelledby", main_page::kCaption}});
    // The h1 caption names the main element through its aria-labelledby.
    WriteTitleBar(page, main_page::kCaption, "h1", platform::kProgramName);
    WriteMenuBar(page);
    // The input frame holds the text box and list 0, the buttons follow, and the output frame
    // holds the label and list 1, so txtInput is the window's first tabbable control and lstUnits1
    // its last.
    page.Open("div", {{"class", "inside"}})
        .Open("fieldset", {{"id", main_page::kFraInput}})
        .Element("legend", {}, captions::kFraInput)
        // Read-only until the module has started, so that no character escapes the key
        // filter; the module lifts it. A phone shows its full keyboard, as no keypad has
        // both "-" and "e" of the characters the filter lets through; its Enter key says
        // Go, as it converts, and nothing is capitalised, corrected or spelt.
        .Empty("input", {{"id", main_page::kTxtInput},
                         {"type", "text"},
                         {"enterkeyhint", "go"},
                         {"autocomplete", "off"},
                         {"autocapitalize", "off"},
                         {"autocorrect", "off"},
                         {"spellcheck", "false"},
                         {"aria-label", captions::kTxtInputName},
                         {"aria-describedby", inputDescription},
                         {"readonly"},
                         {"autofocus"}});
    WriteUnitList(page, 0, captions::kLstUnits0Name);
    page.Close("fieldset");
    // Buttons come from kButtons in their left-to-right order, each with its Alt shortcut and its
    // description span.
    for (const main_page::Button& button : main_page::kButtons) {
        const std::string shortcut = AltShortcut(button.caption);
        const std::string description = main_page::DescriptionId(button.id);
        page.Open("button", {{"id", button.id}, {"type", "button"}, {"aria-keyshortcuts", shortcut},
                             {"aria-describedby", description}})
            .Caption(button.caption)
            .Close("button");
    }
    page.Open("fieldset", {{"id", main_page::kFraOutput}})
        .Element("legend", {}, captions::kFraOutput)
        .Element("div", {{"id", main_page::kLblOutput}, {"role", "status"}, {"aria-label", captions::kLblOutputName}}, {});
    WriteUnitList(page, 1, captions::kLstUnits1Name);
    page.Close("fieldset").Close("div");

    // What a screen reader says of the controls besides their names.
    struct Described {
        std::string_view id;
        std::string_view description;
    };
    // Six spans, one for each aria-describedby written above; DescriptionId makes the same id on
    // both sides, as "txtInputDescription" for "txtInput".
    const std::array descriptions{
        Described{main_page::kTxtInput, captions::kTxtInputDescription},
        Described{main_page::kLstUnits[0], captions::kLstUnits0Description},
        Described{main_page::kLstUnits[1], captions::kLstUnits1Description},
        Described{main_page::kCmdClear, captions::kCmdClearDescription},
        Described{main_page::kCmdConvert, captions::kCmdConvertDescription},
        Described{main_page::kCmdExit, captions::kCmdExitDescription},
    };
    // The spans sit in a hidden div, yet aria-describedby still reads their text.
    page.Open("div", {{"hidden"}});
    for (const Described& described : descriptions) {
        const std::string id = main_page::DescriptionId(described.id);
        page.Element("span", {{"id", id}}, described.description);
    }
    page.Close("div").Close("main");
}

void WriteEndedView(Markup& page) {
    std::string ended{platform::kProgramName};
    ended += main_page::kHasEnded;
    // The view's paragraph both shows the ended text and names the section through
    // aria-labelledby; the section starts hidden.
    page.Open("section", {{"id", main_page::kEnded}, {"class", "window ended"},
                          {"aria-labelledby", main_page::kEndedText}, {"hidden"}})
        .Element("p", {{"id", main_page::kEndedText}}, ended)
        .Element("button", {{"id", main_page::kCmdStartAgain}, {"type", "button"}}, main_page::kStartAgain)
        .Close("section");
}

void WriteAboutBox(Markup& page) {
    // The address goes into href through Markup, so any &, <, > or " in it is escaped.
    const std::string address = about_box::HomePageAddress();
    // Both description ids name spans written hidden at the end of the dialog.
    const std::string linkDescription = main_page::DescriptionId(about_page::kLblLink);
    const std::string okDescription = main_page::DescriptionId(about_page::kCmdOK);
    // Without an open attribute the dialog starts closed; OK's autofocus gives it the focus when
    // the dialog is shown.
    page.Open("dialog", {{"id", about_page::kBox}, {"class", "window"}, {"aria-labelledby", about_page::kCaption}});
    WriteTitleBar(page, about_page::kCaption, "span", about_texts::kCaption);
    page.Open("div", {{"class", "inside"}})
        .Element("div", {{"id", about_page::kLblTitle}}, platform::kProgramName)
        .Element("div", {{"id", about_page::kLblVersion}}, about_texts::kVersionUntilLoaded)
        .Element("div", {{"id", about_page::kLblDescription}}, about_texts::kCredit)
        // Only the mouse opens it, as on the desktop: Tab passes it by.
        .Element("a", {{"id", about_page::kLblLink}, {"href", address}, {"tabindex", "-1"},
                       {"aria-describedby", linkDescription}}, about_texts::kHomePage)
        .Element("div", {{"id", about_page::kLine1_1}, {"class", "line"}}, {})
        .Element("div", {{"id", about_page::kLine1_0}, {"class", "line"}}, {})
        .Open("div", {{"id", about_page::kPicIcon}})
        .Empty("img", {{"src", site::kIcon}, {"alt", about_texts::kIconName}, {"width", "32"}, {"height", "32"}})
        .Close("div")
        .Element("button", {{"id", about_page::kCmdOK}, {"type", "button"}, {"autofocus"},
                            {"aria-describedby", okDescription}}, about_texts::kOk)
        .Close("div")
        .Open("div", {{"hidden"}})
        .Element("span", {{"id", linkDescription}}, about_texts::kLinkDescription)
        .Element("span", {{"id", okDescription}}, about_texts::kOkDescription)
        .Close("div")
        .Close("dialog");
}

void WriteMessageBox(Markup& page) {
    // An alertdialog labelled by its caption and described by its text paragraph, which starts
    // empty; both icon pictures are written, with the warning's span hidden.
    page.Open("dialog", {{"id", message_box::kBox}, {"class", "window"}, {"role", "alertdialog"},
                         {"aria-labelledby", message_box::kCaption}, {"aria-describedby", message_box::kText}})
        .Open("div", {{"class", "caption"}})
        .Element("span", {{"id", message_box::kCaption}}, platform::kProgramName)
        .Close("div")
        .Open("div", {{"class", "message"}})
        .Open("span", {{"id", message_box::kErrorIcon}})
        .Raw(kErrorPicture)
        .Close("span")
        .Open("span", {{"id", message_box::kWarningIcon}, {"hidden"}})
        .Raw(kWarningPicture)
        .Close("span")
        .Element("p", {{"id", message_box::kText}}, {})
        .Close("div")
        .Open("div", {{"class", "buttons"}})
        .Element("button", {{"id", message_box::kOk}, {"type", "button"}, {"autofocus"}}, message_box::kOkCaption)
        .Close("div")
        .Close("dialog");
}

}  // namespace

std::string PageMarkup() {
    Markup page;
    WriteHead(page);
    page.Open("body");
    WriteMainWindow(page);
    WriteEndedView(page);
    WriteAboutBox(page);
    WriteMessageBox(page);
    // The file ends with a newline after </html>.
    page.Close("body").Close("html").Raw("\n");
    return page.html();
}

}  // namespace ploxen::web
