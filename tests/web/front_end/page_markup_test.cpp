// The generated page read back and held against the tables it is written from: each
// unit row in its place, each control's role, name and description as a screen reader
// finds them, each caption's access key underlined and named as a shortcut. The
// expectations come from the texts and captions themselves, not from the generator's
// own lists, so that a row, a description or a role slipped in the generator fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/unit_catalogue.h"
#include "platform/services.h"
#include "platform/web/message_box.h"
#include "tests/web/front_end/front_end_fixture.h"
#include "tests/web/front_end/markup_reader.h"
#include "ui/common/about_box/about_texts.h"
#include "ui/common/main_window/frm_main_texts.h"

namespace ploxen::web::testing {
namespace {

namespace captions = main_window_texts;

// A caption as a user reads it: without the "&" that marks its access key.
std::string Plain(std::string_view caption) {
    std::string plain(caption);
    std::erase(plain, '&');
    return plain;
}

// The letter after a caption's "&", upper-case.
char AccessLetter(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    EXPECT_NE(mark, std::string_view::npos) << caption << " has no access key";
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption.at(mark + 1))));
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

class GeneratedMarkup : public ::testing::Test {
protected:
    GeneratedMarkup() {
        for (const Node* element : Elements(*document)) {
            if (const std::optional<std::string> id = element->Attribute("id")) {
                EXPECT_TRUE(byId.emplace(*id, element).second) << "two elements with id " << *id;
            }
        }
    }

    const Node& ById(std::string_view id) const {
        const auto found = byId.find(std::string(id));
        if (found == byId.end()) {
            ADD_FAILURE() << "no element with id " << id;
            static const Node kNone;
            return kNone;
        }
        return *found->second;
    }

    // The text a screen reader reads of an element's content: nothing hidden from it.
    static std::string Spoken(const Node& node) {
        if (node.Attribute("aria-hidden") == "true") {
            return {};
        }
        std::string text = node.text;
        for (const auto& child : node.children) {
            text += Spoken(*child);
        }
        return text;
    }

    // The content with its underlined letter marked as a design writes it: "C&lear".
    static std::string Marked(const Node& node) {
        if (node.Attribute("aria-hidden") == "true") {
            return {};
        }
        std::string text = node.tag == "u" ? "&" + node.text : node.text;
        for (const auto& child : node.children) {
            text += Marked(*child);
        }
        return text;
    }

    std::string Referenced(const Node& node, std::string_view attribute) const {
        std::string text;
        for (const std::string& id : Words(node.Attribute(attribute).value_or(""))) {
            text += (text.empty() ? "" : " ") + TextContent(ById(id));
        }
        return text;
    }

    static std::string Role(const Node& node) {
        if (const std::optional<std::string> role = node.Attribute("role")) {
            return *role;
        }
        const std::map<std::string, std::string> implicit{{"button", "button"},
                                                          {"dialog", "dialog"},
                                                          {"main", "main"},
                                                          {"a", "link"},
                                                          {"img", "img"}};
        if (node.tag == "input" && node.Attribute("type") == "text") {
            return "textbox";
        }
        const auto found = implicit.find(node.tag);
        return found == implicit.end() ? std::string() : found->second;
    }

    // The accessible name, as far as this page needs the computation.
    std::string Name(const Node& node) const {
        if (node.Has("aria-labelledby")) {
            return Referenced(node, "aria-labelledby");
        }
        if (const std::optional<std::string> label = node.Attribute("aria-label")) {
            return *label;
        }
        if (const std::optional<std::string> alt = node.Attribute("alt")) {
            return *alt;
        }
        const std::string role = Role(node);
        const bool namedByContent =
            role == "button" || role == "menuitem" || role == "option" || role == "link";
        return namedByContent ? Spoken(node) : std::string();
    }

    std::unique_ptr<Node> document = ReadMarkup(GeneratedPage());
    std::map<std::string, const Node*> byId;
};

TEST_F(GeneratedMarkup, EveryReferenceNamesAnElement) {
    for (const Node* element : Elements(*document)) {
        for (const std::string_view attribute :
             {"aria-labelledby", "aria-describedby", "aria-controls", "aria-activedescendant"}) {
            for (const std::string& id : Words(element->Attribute(attribute).value_or(""))) {
                EXPECT_TRUE(byId.contains(id))
                    << attribute << " names " << id << ", which is no element";
            }
        }
    }
}

TEST_F(GeneratedMarkup, BothListsHoldEveryUnitRowInItsPlace) {
    for (const int list : {0, 1}) {
        const std::string listId = "lstUnits" + std::to_string(list);
        const std::vector<const Node*> rows = ById(listId).ChildElements();
        ASSERT_EQ(rows.size(), kUnitRowTexts.size()) << listId;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            SCOPED_TRACE(listId + " row " + std::to_string(row));
            EXPECT_EQ(rows[row]->Attribute("id"), listId + "-" + std::to_string(row));
            EXPECT_EQ(Role(*rows[row]), "option");
            EXPECT_EQ(rows[row]->Attribute("aria-selected"), "false");
            EXPECT_EQ(Name(*rows[row]), kUnitRowTexts[row]);
        }
    }
}

// Each control as a screen reader finds it: role, name, description.
struct Control {
    std::string_view id;
    std::string_view role;
    std::string name;
    std::string_view description = {};
};

TEST_F(GeneratedMarkup, ControlsHaveTheirRolesNamesAndDescriptions) {
    const std::vector<Control> controls{
        {"frmMain", "main", std::string(platform::kProgramName)},
        {"txtInput", "textbox", std::string(captions::kTxtInputName),
         captions::kTxtInputDescription},
        {"lstUnits0", "listbox", std::string(captions::kLstUnits0Name),
         captions::kLstUnits0Description},
        {"lstUnits1", "listbox", std::string(captions::kLstUnits1Name),
         captions::kLstUnits1Description},
        {"lblOutput", "status", std::string(captions::kLblOutputName)},
        {"cmdClear", "button", std::string(captions::kCmdClearName),
         captions::kCmdClearDescription},
        {"cmdConvert", "button", std::string(captions::kCmdConvertName),
         captions::kCmdConvertDescription},
        {"cmdExit", "button", std::string(captions::kCmdExitName), captions::kCmdExitDescription},
        {"menuBar", "menubar", ""},
        {"mnuProgram", "menuitem", Plain(captions::kMnuProgram)},
        {"mnuProgramItems", "menu", Plain(captions::kMnuProgram)},
        {"mnuAbout", "menuitem", Plain(captions::kMnuAbout)},
        {"mnusep", "separator", ""},
        {"mnuExit", "menuitem", Plain(captions::kMnuExit)},
        {"mnuEdit", "menuitem", Plain(captions::kMnuEdit)},
        {"mnuEditItems", "menu", Plain(captions::kMnuEdit)},
        {"mnuCopy", "menuitem", Plain(captions::kMnuCopy)},
        {"mnuPaste", "menuitem", Plain(captions::kMnuPaste)},
        {"cmdStartAgain", "button", std::string(page::kStartAgain)},
        {"frmAbout", "dialog", std::string(about_texts::kCaption)},
        {"lblLink", "link", std::string(about_texts::kHomePage), about_texts::kLinkDescription},
        {"cmdOK", "button", std::string(about_texts::kOk), about_texts::kOkDescription},
        {"msgBox", "alertdialog", std::string(platform::kProgramName)},
        {"msgOK", "button", std::string(platform::message_box::kOkCaption)},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.id);
        const Node& element = ById(control.id);
        EXPECT_EQ(Role(element), control.role);
        EXPECT_EQ(Name(element), control.name);
        if (!control.description.empty()) {
            EXPECT_EQ(Referenced(element, "aria-describedby"), control.description);
        }
    }
    const std::vector<const Node*> icon = ById("picIcon").ChildElements();
    ASSERT_EQ(icon.size(), 1U);
    EXPECT_EQ(Name(*icon.front()), about_texts::kIconName);
}

TEST_F(GeneratedMarkup, FramesAndTheEndedViewSayWhatTheyAre) {
    EXPECT_EQ(TextContent(*ById("fraInput").ChildElements().at(0)), captions::kFraInput);
    EXPECT_EQ(TextContent(*ById("fraOutput").ChildElements().at(0)), captions::kFraOutput);
    EXPECT_EQ(Name(ById("ended")),
              std::string(platform::kProgramName) + std::string(page::kHasEnded));
    EXPECT_TRUE(ById("ended").Has("hidden"));
}

// Each caption with an access key shows it underlined on the right letter, and the
// buttons and menus name Alt with it as their shortcut; Copy and Paste name Ctrl's.
struct Captioned {
    std::string_view id;
    std::string_view caption;
    std::string shortcut;
};

TEST_F(GeneratedMarkup, CaptionsUnderlineTheirAccessKeys) {
    const auto alt = [](std::string_view caption) {
        return std::string("Alt+") + AccessLetter(caption);
    };
    const std::vector<Captioned> captioned{
        {"cmdClear", captions::kCmdClear, alt(captions::kCmdClear)},
        {"cmdConvert", captions::kCmdConvert, alt(captions::kCmdConvert)},
        {"cmdExit", captions::kCmdExit, alt(captions::kCmdExit)},
        {"mnuProgram", captions::kMnuProgram, alt(captions::kMnuProgram)},
        {"mnuEdit", captions::kMnuEdit, alt(captions::kMnuEdit)},
        {"mnuAbout", captions::kMnuAbout, ""},
        {"mnuExit", captions::kMnuExit, ""},
        {"mnuCopy", captions::kMnuCopy, "Control+C"},
        {"mnuPaste", captions::kMnuPaste, "Control+V"},
    };
    for (const Captioned& item : captioned) {
        SCOPED_TRACE(item.id);
        const Node& element = ById(item.id);
        EXPECT_EQ(Marked(element), item.caption);
        EXPECT_EQ(element.Attribute("aria-keyshortcuts").value_or(""), item.shortcut);
    }
}

// The shortcuts a menu item shows are hidden from a screen reader, which hears them as
// aria-keyshortcuts instead of in the item's name.
TEST_F(GeneratedMarkup, MenuItemsShowTheirShortcutsToTheEyeOnly) {
    EXPECT_EQ(TextContent(ById("mnuCopy")), Plain(captions::kMnuCopy) + "Ctrl+C");
    EXPECT_EQ(TextContent(ById("mnuPaste")), Plain(captions::kMnuPaste) + "Ctrl+V");
}

}  // namespace
}  // namespace ploxen::web::testing
