#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text crosses between the shared code (UTF-8) and Qt (UTF-16) here and nowhere else.
namespace ploxen::platform {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// An unpaired surrogate, which a paste can bring, becomes U+FFFD.
inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

}  // namespace ploxen::platform
