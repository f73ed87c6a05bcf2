#include "ui/web/page_event.h"

#include <array>

namespace ploxen::web {

PageEvent ReadPageEvent(std::string_view packed, unsigned modifiers) {
    std::array<std::string_view, 6> fields{};
    for (std::string_view& field : fields) {
        const std::size_t end = packed.find('\0');
        field = packed.substr(0, end);
        packed.remove_prefix(end == std::string_view::npos ? packed.size() : end + 1);
    }
    return {.type = fields[0],
            .target = fields[1],
            .key = fields[2],
            .code = fields[3],
            .inputType = fields[4],
            .focused = fields[5],
            .data = packed,
            .modifiers = modifiers};
}

}  // namespace ploxen::web
