// Writes the page's generated files at build time, from the same tables the window's
// code uses, so that nothing the page shows is typed twice:
//   page_generator SITE_DIR HAND_WRITTEN_CSS
// writes SITE_DIR/index.html, SITE_DIR/manifest.webmanifest and SITE_DIR/ploxen.css
// (the generated rules followed by the hand-written style sheet). Built as wasm32-wasi and
// run under Node's WASI, it needs absolute paths.
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/web/page/page_markup.h"
#include "ui/web/page/site_files.h"

namespace {

// C's streams: the wasm32 libc++ has no file streams.
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File OpenFile(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

std::string ReadFile(const std::string& path) {
    std::string contents;
    if (const File file = OpenFile(path, "rb")) {
        std::array<char, 4096> chunk{};
        for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;) {
            contents.append(chunk.data(), got);
        }
    }
    return contents;
}

bool WriteFile(const std::string& path, std::string_view contents) {
    File file = OpenFile(path, "wb");
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fclose(file.release()) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 3) {
        std::fputs("usage: page_generator SITE_DIR HAND_WRITTEN_CSS\n", stderr);
        return 2;
    }
    const std::string site{arguments[1]};
    const std::string css = ReadFile(arguments[2]);
    const std::optional<std::string> styleSheet =
        css.empty() ? std::nullopt : ploxen::web::PageStyleSheet(css);
    if (!styleSheet) {
        std::fputs(
            "page_generator: could not read the style sheet, or it names an unknown custom media "
            "query\n",
            stderr);
        return 1;
    }
    namespace files = ploxen::web::site;
    const auto path = [&site](std::string_view file) { return site + "/" + std::string{file}; };
    const bool written = WriteFile(path(files::kPage), ploxen::web::PageMarkup()) &&
                         WriteFile(path(files::kManifest), ploxen::web::PageManifest()) &&
                         WriteFile(path(files::kStyleSheet), *styleSheet);
    if (!written) {
        std::fputs("page_generator: could not write the site\n", stderr);
        return 1;
    }
    return 0;
}
