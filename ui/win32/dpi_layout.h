#pragma once

#include <windows.h>

#include "ui/common/about_box/frm_about_design.h"
#include "ui/common/twips.h"

// The shared designs placed on a Win32 window at the monitor's density.
namespace ploxen::win32 {

// A control's place at the given dots per inch; `container` is the frame that holds it,
// whose own place counts from the window's inside top-left corner.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};
PixelRect ToPixels(const Twips& twips, UINT dpi, const Twips& container = {});

// Creates a child control at its design place. Its id is how the window's handlers and
// the tests find it.
HWND CreateControl(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style,
                   DWORD extendedStyle, int id, const PixelRect& place);
void MoveControl(HWND parent, int id, const PixelRect& place);

// The window's outer size for an inside (client) size in twips, with or without a menu bar.
SIZE OuterSize(const TwipsSize& inside, DWORD style, DWORD extendedStyle, bool hasMenu, UINT dpi);

// Places the window, already sized, in the middle of its monitor's work area.
void CentreOnScreen(HWND window);

// The system's message font at this density: the font every control uses where the
// design sets none.
HFONT CreateMessageFont(UINT dpi);

// One of the design's faces, at its point size for this density, regular weight.
HFONT CreateDesignFont(const about_box_design::DesignFont& font, UINT dpi);

// A control's own text, on one line, as the font it is drawn with measures it.
struct TextMeasure {
    int width;
    int height;
    int averageCharWidth;
};
TextMeasure MeasureText(HWND control);

// Sends the font to every child of the window.
void SetFontOfChildren(HWND window, HFONT font);

}  // namespace ploxen::win32
