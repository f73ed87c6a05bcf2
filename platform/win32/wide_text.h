#pragma once

#include <string>
#include <string_view>

// Text crosses between the shared code (UTF-8) and Win32 (UTF-16) here and nowhere else.
namespace ploxen::platform {

std::wstring ToWide(std::string_view utf8);

// An unpaired surrogate, which a paste can bring, becomes U+FFFD.
std::string ToUtf8(std::wstring_view wide);

}  // namespace ploxen::platform
