/*
 * Converts between UTF-8 and UTF-16 with the Win32 code-page functions, in two passes. The first
 * pass asks for the needed length, and the second fills a string of exactly that size.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <limits>

namespace ploxen::platform {

namespace {

// Win32 measures text in int; anything longer is cut at that size rather than wrapped
// round to a negative length.
int ClampedLength(std::size_t size) {
    constexpr auto kLargest = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(size < kLargest ? size : kLargest);
}

}  // namespace

std::wstring ToWide(std::string_view utf8) {
    // Empty text is returned at once, without calling Win32.
    if (utf8.empty()) {
        return {};
    }
    const int length = ClampedLength(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    // Because the length is passed explicitly, no terminating zero is counted or written, and the
    // string's own terminator lies beyond its size.
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
    return wide;
}

std::string ToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = ClampedLength(wide.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace ploxen::platform
