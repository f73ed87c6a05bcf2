#include <string>

#include "platform/services.h"
#include "ui/web/page/page_markup.h"
#include "ui/web/page/site_files.h"

namespace ploxen::web {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string{text} + "\"";
}

std::string Icon(std::string_view file, std::string_view sizes, std::string_view type) {
    return "{\"src\":" + Quoted(file) + ",\"sizes\":" + Quoted(sizes) +
           ",\"type\":" + Quoted(type) + "}";
}

std::string Colours(const site::SchemeColours& colours) {
    return "\"theme_color\":" + Quoted(colours.theme) +
           ",\"background_color\":" + Quoted(colours.background);
}

}  // namespace

// Installable as an app of its own window, which starts at the page itself; its colours
// follow the scheme where a browser reads the dark one.
std::string PageManifest() {
    const std::string name = Quoted(platform::kProgramName);
    return "{\"name\":" + name + ",\"short_name\":" + name +
           ",\"description\":" + Quoted(site::kDescription) +
           R"(,"id":"./","start_url":"./","scope":"./","display":"standalone",)" +
           Colours(site::kLightColours) + ",\"color_scheme_dark\":{" + Colours(site::kDarkColours) +
           "},\"icons\":[" + Icon(site::kIcon192, "192x192", "image/png") + "," +
           Icon(site::kIcon512, "512x512", "image/png") + "," +
           Icon(site::kIcon, "any", "image/svg+xml") + "]}\n";
}

}  // namespace ploxen::web
