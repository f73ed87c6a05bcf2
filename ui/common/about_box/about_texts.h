#pragma once

#include <string_view>

// Texts the About box shows or hands on, each written once.
namespace ploxen::about_texts {

inline constexpr std::string_view kCaption = "About Ploxen";
inline constexpr std::string_view kVersionUntilLoaded = "Version";
inline constexpr std::string_view kVersionPrefix = "Version ";
// Fixed text, not zero padding: minor 10 reads "2.010", as the version block's strings do.
inline constexpr std::string_view kMinorPrefix = ".0";
inline constexpr std::string_view kCredit = "By Halvorsk";
inline constexpr std::string_view kOk = "OK";

// Shown bare; the shell and the clipboard get it with a trailing "/". The domain is one
// reserved for examples.
inline constexpr std::string_view kHomePage = "http://www.example.com";
inline constexpr std::string_view kAddressEnd = "/";

inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr std::string_view kBrowserFailed = "Error launching default web browser!";
inline constexpr std::string_view kAddressCopied = "URL copied to clipboard.";
inline constexpr std::string_view kPleaseOpenBefore = "Please open ";
inline constexpr std::string_view kPleaseOpenAfter = " in your browser.";

// For screen readers: a picture says nothing by itself, and a bare address does not say
// what it leads to or that only the mouse opens it.
inline constexpr std::string_view kIconName = "Ploxen program icon";
inline constexpr std::string_view kLinkDescription =
    "The author's home page; a mouse click opens it in your web browser.";
inline constexpr std::string_view kOkDescription = "Closes the About box.";

}  // namespace ploxen::about_texts
