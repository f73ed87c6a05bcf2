#pragma once

#include <string_view>

// frmAbout as a page: a modal <dialog>, and the ids of its elements.
namespace ploxen::about_box_page {

inline constexpr std::string_view kBox = "frmAbout";
inline constexpr std::string_view kCaption = "frmAboutCaption";
inline constexpr std::string_view kLblTitle = "lblTitle";
inline constexpr std::string_view kLblVersion = "lblVersion";
inline constexpr std::string_view kLblDescription = "lblDescription";
inline constexpr std::string_view kLblLink = "lblLink";
inline constexpr std::string_view kLine1_1 = "Line1_1";
inline constexpr std::string_view kLine1_0 = "Line1_0";
inline constexpr std::string_view kPicIcon = "picIcon";
inline constexpr std::string_view kCmdOK = "cmdOK";

}  // namespace ploxen::about_box_page
