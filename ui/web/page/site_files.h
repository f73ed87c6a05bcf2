#pragma once

#include <string_view>

// The files of the site, as the page names them, and the colour its title bars and the
// browser's own frame share.
namespace ploxen::web::site {

inline constexpr std::string_view kPage = "index.html";
inline constexpr std::string_view kStyleSheet = "ploxen.css";
inline constexpr std::string_view kScript = "ploxen.js";
inline constexpr std::string_view kManifest = "manifest.webmanifest";
inline constexpr std::string_view kIcon = "ploxen.svg";
inline constexpr std::string_view kIcon192 = "icon-192.png";
inline constexpr std::string_view kIcon512 = "icon-512.png";

inline constexpr std::string_view kThemeColour = "#1848a8";
inline constexpr std::string_view kBackgroundColour = "#d9e1ea";

}  // namespace ploxen::web::site
