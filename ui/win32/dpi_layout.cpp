/*
 * Turns the shared designs, measured in twips, into pixels at a given density and applies them to
 * Win32 windows. It places and creates controls, sizes and centres a window, builds fonts and
 * measures text. The fonts made here belong to the caller, who deletes them with DeleteObject once
 * no control uses them.
 */
#include "ui/win32/dpi_layout.h"

#include <string>

#include "platform/win32/edit_box.h"

namespace ploxen::win32 {

namespace {

constexpr int kPointsPerInch = 72;

}  // namespace

// The frame's offset and the control's own offset are added in twips and converted once, so both
// land in the window's inside coordinates. Width and height come from the control alone.
PixelRect ToPixels(const Twips& twips, UINT dpi, const Twips& container) {
    const auto dots = static_cast<int>(dpi);
    return {.left = TwipsToPixels(container.left + twips.left, dots),
            .top = TwipsToPixels(container.top + twips.top, dots),
            .width = TwipsToPixels(twips.width, dots),
            .height = TwipsToPixels(twips.height, dots)};
}

HWND CreateControl(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style,
                   DWORD extendedStyle, int id, const PixelRect& place) {
    // WS_CHILD and WS_CLIPSIBLINGS are always added, so a control does not paint over the siblings
    // it overlaps, such as a group box behind its contents. A child's id travels in the menu
    // parameter.
    return CreateWindowExW(extendedStyle, className, text, WS_CHILD | WS_CLIPSIBLINGS | style,
                           place.left, place.top, place.width, place.height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void MoveControl(HWND parent, int id, const PixelRect& place) {
    SetWindowPos(GetDlgItem(parent, id), nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE OuterSize(const TwipsSize& inside, DWORD style, DWORD extendedStyle, bool hasMenu, UINT dpi) {
    const auto dots = static_cast<int>(dpi);
    RECT outer{0, 0, TwipsToPixels(inside.width, dots), TwipsToPixels(inside.height, dots)};
    // Adds the title bar, the borders and, when asked, a menu bar at this density, so the inside
    // keeps its design size.
    AdjustWindowRectExForDpi(&outer, style, hasMenu ? TRUE : FALSE, extendedStyle, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void CentreOnScreen(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT& work = monitor.rcWork;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // Integer halves of the spare room: a 400-pixel window on a work area from 0 to 1920 lands at
    // 760. A window larger than the area has a negative spare and starts before the area's edge.
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT CreateMessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

HFONT CreateDesignFont(const about_box_design::DesignFont& font, UINT dpi) {
    // Windows maps "MS Sans Serif", a bitmap face of fixed sizes, to its scalable
    // successor at sizes it lacks.
    const wchar_t* face =
        font.face == about_box_design::DesignFace::Arial ? L"Arial" : L"MS Sans Serif";
    LOGFONTW logical{};
    // A negative height asks for that character height rather than that cell height. For example,
    // 12 points at 96 dpi gives 12 × 96 / 72 = 16, plus 0.5 truncates to 16, so the height is -16.
    logical.lfHeight = -static_cast<LONG>(font.points * dpi / kPointsPerInch + 0.5);
    logical.lfWeight = FW_NORMAL;
    logical.lfUnderline = font.underline ? TRUE : FALSE;
    logical.lfCharSet = ANSI_CHARSET;
    logical.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(logical.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&logical);
}

TextMeasure MeasureText(HWND control) {
    const std::wstring text = platform::WindowText(control);
    HDC dc = GetDC(control);
    // A DC from GetDC starts with the default font, so the control's own font is selected in, and
    // the previous font is put back before the DC is released.
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT bounds{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    TEXTMETRICW font{};
    GetTextMetricsW(dc, &font);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return {.width = bounds.right - bounds.left,
            .height = bounds.bottom - bounds.top,
            .averageCharWidth = font.tmAveCharWidth};
}

void SetFontOfChildren(HWND window, HFONT font) {
    EnumChildWindows(
        window,
        [](HWND child, LPARAM chosen) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(chosen), TRUE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font));
}

}  // namespace ploxen::win32
