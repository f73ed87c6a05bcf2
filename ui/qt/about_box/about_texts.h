#pragma once

#include <QString>

// Texts the About box shows or hands on, each written once.
namespace ploxen::about_texts {

inline const QString kCaption = QStringLiteral("About Ploxen");
inline const QString kVersionUntilLoaded = QStringLiteral("Version");
inline const QString kVersionPrefix = QStringLiteral("Version ");
// Fixed text, not zero padding: minor 10 reads "2.010", as the version block's strings do.
inline const QString kMinorPrefix = QStringLiteral(".0");
inline const QString kCredit = QStringLiteral("By Halvorsk");
inline const QString kOk = QStringLiteral("OK");

// Shown bare; the shell and the clipboard get it with a trailing "/". The domain is one
// reserved for examples.
inline const QString kHomePage = QStringLiteral("http://www.example.com");
inline const QString kAddressEnd = QStringLiteral("/");

inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kBrowserFailed = QStringLiteral("Error launching default web browser!");
inline const QString kAddressCopied = QStringLiteral("URL copied to clipboard.");
inline const QString kPleaseOpenBefore = QStringLiteral("Please open ");
inline const QString kPleaseOpenAfter = QStringLiteral(" in your browser.");

// For screen readers: a picture says nothing by itself, and a bare address does not say
// what it leads to or that only the mouse opens it.
inline const QString kIconName = QStringLiteral("Ploxen program icon");
inline const QString kLinkDescription =
    QStringLiteral("The author's home page; a mouse click opens it in your web browser.");
inline const QString kOkDescription = QStringLiteral("Closes the About box.");

}  // namespace ploxen::about_texts
