/*
 * Builds and reads the element ids that the page generator writes and the window looks up: RowId
 * joins a unit list's id, a dash and the row number, ReadRowId splits such an id back into a list
 * index and a row, and DescriptionId appends "Description" to a control's id.
 */
#include "ui/web/main_window/frm_main_page.h"

#include <charconv>

namespace ploxen::main_window_page {

namespace {

constexpr char kRowMark = '-';

}  // namespace

std::string RowId(int list, UnitRow row) {
    std::string id{kLstUnits.at(static_cast<std::size_t>(list))};
    id += kRowMark;
    id += std::to_string(row);
    return id;
}

std::optional<ListRow> ReadRowId(std::string_view id) {
    const std::size_t mark = id.find(kRowMark);
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> list = ListOfId(id.substr(0, mark));
    const std::string_view digits = id.substr(mark + 1);
    int row = 0;
    // For "lstUnits1-3x" from_chars stops before the "x", so end falls short and the id is
    // rejected; an empty or negative number, an unknown list, or a row at or past
    // kUnitRowTexts.size() is rejected too.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    if (!list || error != std::errc{} || end != digits.data() + digits.size() || row < 0 ||
        row >= static_cast<int>(kUnitRowTexts.size())) {
        return std::nullopt;
    }
    return ListRow{.list = *list, .row = static_cast<UnitRow>(row)};
}

std::optional<int> ListOfId(std::string_view id) {
    for (std::size_t list = 0; list < kLstUnits.size(); ++list) {
        if (id == kLstUnits[list]) {
            return static_cast<int>(list);
        }
    }
    return std::nullopt;
}

std::string DescriptionId(std::string_view controlId) {
    std::string id{controlId};
    id += "Description";
    return id;
}

}  // namespace ploxen::main_window_page
