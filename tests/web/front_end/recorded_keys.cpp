/*
 * Reads the recorded key table from the path in PLOXEN_RECORDED_KEYS, checks its header, and
 * splits each following row into its 16 tab-separated cells. Consecutive rows with the same
 * engine, layout and sending method form one Recording, and within it consecutive rows with the
 * same press label form one RecordedPress. Each row becomes one DomEvent whose modifier columns
 * are folded into a bitmask. A press's expected reading comes from its rows whose reads cell is
 * neither "-" nor "typing". Grouping only joins adjacent rows, so a label that comes back after
 * another one starts a new group.
 */
#include "tests/web/front_end/recorded_keys.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ui/web/page_event.h"

namespace ploxen::web::testing {

namespace {

// The first line must equal this exactly, order included, because the column enum below reads
// cells by position in this order.
constexpr std::string_view kHeader =
    "engine\tlayout\tsent\tpress\t"
    "type\tkey\tcode\tkeyCode\tshift\tctrl\talt\tmeta\taltGraph\tinputType\tdata\treads";

namespace column {
// Follows kHeader's order one for one; kCount is the field count, 16, and the size of each split
// row.
enum : std::size_t {
    kEngine,
    kLayout,
    kSent,
    kPress,
    kType,
    kKey,
    kCode,
    kKeyCode,
    kShift,
    kCtrl,
    kAlt,
    kMeta,
    kAltGraph,
    kInputType,
    kData,
    kReads,
    kCount
};
}  // namespace column

// The modifiers' columns, and the bits ploxen.js gives them.
constexpr std::array kModifierColumns{
    std::pair{column::kCtrl, kCtrl}, std::pair{column::kAlt, kAlt},
    std::pair{column::kShift, kShift}, std::pair{column::kMeta, kMeta}};

// A row must have a tab after each field but the last. With two fields, "a\tb" splits into "a" and
// "b". A row with too few tabs reaches npos before the last field, and one with too many still
// finds a tab at the last field; both throw. An empty final field after a trailing tab is
// accepted.
std::array<std::string, column::kCount> Split(const std::string& line) {
    std::array<std::string, column::kCount> cells;
    std::size_t start = 0;
    for (std::size_t at = 0; at < column::kCount; ++at) {
        const std::size_t end = line.find('\t', start);
        if ((end == std::string::npos) != (at + 1 == column::kCount)) {
            throw std::runtime_error("recorded_keys.tsv: a row without 16 fields: " + line);
        }
        cells.at(at) =
            line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end + 1;
    }
    return cells;
}

// Accepts only the exact strings "0" and "1"; anything else, empty included, throws.
bool Flag(const std::string& cell) {
    if (cell != "0" && cell != "1") {
        throw std::runtime_error("recorded_keys.tsv: a modifier neither 0 nor 1: " + cell);
    }
    return cell == "1";
}

}  // namespace

std::vector<Recording> LoadRecordings() {
    std::ifstream file(PLOXEN_RECORDED_KEYS);
    std::string line;
    // A missing or unreadable file fails getline and gives the same error as a wrong header.
    if (!std::getline(file, line) || line != kHeader) {
        throw std::runtime_error("recorded_keys.tsv is missing or has another header");
    }
    std::vector<Recording> recordings;
    while (std::getline(file, line)) {
        const std::array<std::string, column::kCount> cells = Split(line);
        // Starts a new Recording whenever engine, layout or sent differs from the previous row's.
        if (recordings.empty() || recordings.back().engine != cells[column::kEngine] ||
            recordings.back().layout != cells[column::kLayout] ||
            recordings.back().sent != cells[column::kSent]) {
            recordings.push_back({.engine = cells[column::kEngine],
                                  .layout = cells[column::kLayout],
                                  .sent = cells[column::kSent],
                                  .presses = {}});
        }
        std::vector<RecordedPress>& presses = recordings.back().presses;
        // A new Recording has no presses, so its first row always starts a press even if the label
        // matches the last press of the previous recording.
        if (presses.empty() || presses.back().label != cells[column::kPress]) {
            presses.push_back({.engine = cells[column::kEngine],
                               .layout = cells[column::kLayout],
                               .sent = cells[column::kSent],
                               .label = cells[column::kPress],
                               .reads = {},
                               .events = {}});
        }
        RecordedPress& press = presses.back();
        // ORs in each modifier's bit whose column holds "1"; Flag throws on any other value.
        unsigned modifiers = 0;
        for (const auto& [cell, modifier] : kModifierColumns) {
            modifiers |= Flag(cells.at(cell)) ? static_cast<unsigned>(modifier) : 0U;
        }
        press.events.push_back({.type = cells[column::kType],
                                .key = cells[column::kKey],
                                .code = cells[column::kCode],
                                .inputType = cells[column::kInputType],
                                .data = cells[column::kData],
                                .modifiers = modifiers});
        // A modifier's own keydown reads "-", a typing key's keydown "typing"; the press
        // reads what its other events do.
        if (cells[column::kReads] != "-" && cells[column::kReads] != "typing") {
            // Every row that gives a reading must agree; a press made only of "-" or "typing" rows
            // keeps an empty reads.
            if (!press.reads.empty() && press.reads != cells[column::kReads]) {
                throw std::runtime_error("recorded_keys.tsv: " + press.label + " reads two ways");
            }
            press.reads = cells[column::kReads];
        }
    }
    return recordings;
}

}  // namespace ploxen::web::testing
