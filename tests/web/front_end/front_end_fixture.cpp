/*
 * Loads the generated page once and gives the Window helpers that read the fake DOM as a user or
 * screen reader meets it. Each reader also checks related state against itself with non-fatal
 * expectations: a list's aria-selected rows against its aria-activedescendant, and each menu's
 * shown popup against its aria-expanded. A failed check is reported, and the helper still returns
 * what it found.
 */
#include "tests/web/front_end/front_end_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/web/message_box.h"

namespace ploxen::web::testing {

const std::string& GeneratedPage() {
    // A function-local static, so the file is read on the first call only. If the read throws, the
    // static stays uninitialised and the next call tries again.
    static const std::string html = [] {
        std::ifstream file(PLOXEN_GENERATED_PAGE, std::ios::binary);
        if (!file) {
            throw std::runtime_error("cannot read the generated page " PLOXEN_GENERATED_PAGE);
        }
        std::ostringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }();
    return html;
}

UnitRow Window::Picked(int list) const {
    UnitRow selected = kNoRow;
    // Every row of the list is visited. With two rows marked selected, the expectation fails and
    // the later row is returned.
    for (std::size_t row = 0; row < kUnitRowTexts.size(); ++row) {
        const std::string id = page::RowId(list, static_cast<UnitRow>(row));
        if (dom_.Attribute(id, "aria-selected") == "true") {
            EXPECT_EQ(selected, kNoRow) << "two rows selected in list " << list;
            selected = static_cast<UnitRow>(row);
        }
    }
    const std::optional<std::string> active =
        dom_.Attribute(page::kLstUnits.at(static_cast<std::size_t>(list)), "aria-activedescendant");
    // With no row selected, the list must name no active descendant at all. Otherwise it must name
    // exactly the selected row's id.
    if (selected == kNoRow) {
        EXPECT_FALSE(active.has_value())
            << "list " << list << " selects no row yet names " << *active << " active";
    } else {
        EXPECT_EQ(active, page::RowId(list, selected))
            << "list " << list << " names another row active";
    }
    return selected;
}

std::string Window::OpenMenu() const {
    std::string open;
    for (const page::Menu& menu : page::kMenus) {
        const bool shown = dom_.Shown(menu.popupId);
        EXPECT_EQ(dom_.Attribute(menu.id, "aria-expanded"), shown ? "true" : "false") << menu.id;
        if (shown) {
            EXPECT_TRUE(open.empty()) << "two menus open";
            open = menu.popupId;
        }
    }
    return open;
}

bool Window::MessageShown() const {
    const auto& open = dom_.OpenDialogs();
    // The message counts as shown when its box is anywhere among the open modal dialogs, not only
    // when it is topmost.
    return std::ranges::find(open, platform::message_box::kBox) != open.end();
}

void Window::ReadyToConvert() {
    Pick(0, "Meters");
    Pick(1, "Feet");
    Enter("1234.5");
    FocusOn(page::kTxtInput);
}

}  // namespace ploxen::web::testing
