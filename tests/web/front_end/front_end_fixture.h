#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/core/catalogue_rows.h"
#include "tests/web/front_end/browser_double.h"
#include "ui/web/main_window/frm_main_page.h"

namespace ploxen::web::testing {

namespace page = main_window_page;

// index.html as the page generator wrote it for this build.
const std::string& GeneratedPage();

// What a user does and sees in the main window, in its words.
class Window {
public:
    explicit Window(BrowserDouble& browser) : browser_(browser), dom_(browser.dom()) {}

    // Clicks the unit's row in lstUnits(list).
    void Pick(int list, std::string_view unit) {
        browser_.Click(page::RowId(list, ploxen::testing::RowOf(unit)));
    }
    // The row lstUnits(list) shows as selected, and names to a screen reader as active;
    // kNoRow when it shows none. A disagreement between the two fails the test.
    [[nodiscard]] UnitRow Picked(int list) const;
    // The input box holding the text with the caret after it.
    void Enter(std::string_view text) {
        dom_.SetTextBox(page::kTxtInput, text, text.size(), text.size());
    }
    [[nodiscard]] std::string Input() const { return dom_.Value(page::kTxtInput); }
    [[nodiscard]] std::string Output() const { return dom_.Text(page::kLblOutput); }
    // Focuses the control as Tab would.
    void FocusOn(std::string_view id) {
        ASSERT_TRUE(dom_.FocusByUser(id)) << id << " takes no focus";
    }
    // The open menu's popup id, empty when none is open.
    [[nodiscard]] std::string OpenMenu() const;
    [[nodiscard]] bool MessageShown() const;

    // A window ready to convert 1234.5 Meters to Feet, the focus in the input box.
    void ReadyToConvert();

private:
    BrowserDouble& browser_;
    FakeDom& dom_;
};

// A fresh page per test.
class FrontEnd : public ::testing::Test {
protected:
    BrowserDouble browser{GeneratedPage()};
    FakeDom& dom = browser.dom();
    Window window{browser};
};

// 1234.5 Meters in Feet, as the conversion tables give it.
inline constexpr std::string_view kConvertedFeet = "4050.197";

}  // namespace ploxen::web::testing
