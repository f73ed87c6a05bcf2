#pragma once

#include <string_view>

// The files of the site, as the page names them; the colours its title bars and the
// browser's own frame share, in either scheme; and what the page says of itself to a
// search engine or an app store.
namespace ploxen::web::site {

inline constexpr std::string_view kPage = "index.html";
inline constexpr std::string_view kStyleSheet = "ploxen.css";
inline constexpr std::string_view kScript = "ploxen.js";
inline constexpr std::string_view kManifest = "manifest.webmanifest";
inline constexpr std::string_view kIcon = "ploxen.svg";
inline constexpr std::string_view kIcon192 = "icon-192.png";
inline constexpr std::string_view kIcon512 = "icon-512.png";

// The title bars' colour, which the browser's frame takes too, and the page's behind the
// windows.
struct SchemeColours {
    std::string_view theme;
    std::string_view background;
};
inline constexpr SchemeColours kLightColours{.theme = "#1848a8", .background = "#d9e1ea"};
inline constexpr SchemeColours kDarkColours{.theme = "#173a78", .background = "#101317"};

inline constexpr std::string_view kDescription =
    "Ploxen converts lengths, weights, volumes, temperatures, times and pressures between "
    "metric and US units, in the browser, offline once opened.";

}  // namespace ploxen::web::site
