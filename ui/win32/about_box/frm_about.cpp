/*
 * Builds and runs the About box as a Win32 window owned by the main window. The constructor
 * creates the window, its controls, brushes and fonts at the window's DPI, then fills in the
 * version text and loads the icon. RunModal shows the box and pumps messages, with the main window
 * disabled, until the window is destroyed. WindowProc sends OK, Escape, the close button and the
 * link's click to the form's handlers, and colours the static controls from the design's colours.
 * The destructor frees the fonts, brushes and icon, destroying the window first if it still
 * exists.
 */
#include "ui/win32/about_box/frm_about.h"

#include <commctrl.h>
#include <oleacc.h>

#include "platform/win32/wide_text.h"
#include "ui/common/about_box/about_texts.h"
#include "ui/common/about_box/frm_about_design.h"
#include "ui/win32/about_box/frm_about_ids.h"
#include "ui/win32/dpi_layout.h"
#include "ui/win32/program_icon.h"
#include "ui/win32/window_class.h"

namespace ploxen::win32 {

namespace ids = frm_about_ids;
namespace design = about_box_design;
namespace texts = about_texts;

namespace {

// A fixed dialog frame with a system menu and a close button, no minimise or maximise
// button; owned by the main window, so it has no taskbar entry of its own.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kBoxExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Indexes into fonts_, one per design font, in the order BuildDesign creates them; the destructor
// deletes all of them.
enum FontIndex : std::size_t { kTitleFontAt, kVersionFontAt, kDescriptionFontAt, kLinkFontAt };

COLORREF ToColorRef(const design::Rgb& rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// What a screen reader hears beyond the labels' and OK's own captions, as on Linux.
constexpr std::array kSpeech{
    ControlSpeech{.id = ids::kPicIcon, .name = texts::kIconName, .role = ROLE_SYSTEM_GRAPHIC},
    ControlSpeech{.id = ids::kLblLink, .description = texts::kLinkDescription},
    ControlSpeech{.id = ids::kCmdOK, .description = texts::kOkDescription},
};

}  // namespace

// The order matters. The window must exist before BuildDesign, because the controls are its
// children and their sizes follow its DPI. The brushes are made before any static control can ask
// for its colour. Form_Load comes after the version label exists, and speech_ watches only once
// every control is there.
frmAbout::frmAbout(platform::Services& services, HWND mainWindow,
                   platform::AccessibleAnnotations& annotations)
    : services_(services), mainWindow_(mainWindow), speech_(annotations, kSpeech) {
    RegisterRoutingClass<frmAbout>(ids::kClassName, nullptr, nullptr);
    window_ = CreateWindowExW(kBoxExStyle, ids::kClassName,
                              platform::ToWide(texts::kCaption).c_str(), kBoxStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mainWindow, nullptr,
                              GetModuleHandleW(nullptr), this);
    whiteBrush_ = CreateSolidBrush(ToColorRef(design::kWhite));
    greyBrush_ = CreateSolidBrush(ToColorRef(design::kEtchGrey));
    BuildDesign(GetDpiForWindow(window_));
    Form_Load();
    speech_.Watch(window_);
}

// The window goes first so that no control still uses a font or brush as it is deleted.
// cmdOK_Click may already have destroyed it, hence the IsWindow check.
frmAbout::~frmAbout() {
    if (IsWindow(window_) != FALSE) {
        DestroyWindow(window_);
    }
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
    DeleteObject(buttonFont_);
    DeleteObject(whiteBrush_);
    DeleteObject(greyBrush_);
    DestroyIcon(icon_);
}

// Every design rectangle is scaled from twips to pixels at dpi. The controls' creation order is
// their Tab and drawing order.
void frmAbout::BuildDesign(UINT dpi) {
    const auto place = [dpi](const Twips& twips) { return ToPixels(twips, dpi); };
    const auto label = [&](int id, std::string_view text, const Twips& twips, DWORD extra = 0) {
        return CreateControl(window_, WC_STATICW, platform::ToWide(text).c_str(),
                             WS_VISIBLE | SS_CENTER | SS_NOPREFIX | extra, 0, id, place(twips));
    };
    // OK first: it is the only control the Tab key stops on.
    CreateControl(window_, WC_BUTTONW, platform::ToWide(texts::kOk).c_str(),
                  WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, ids::kCmdOK,
                  place(design::kCmdOK));
    // The picture draws only the icon; its text is the name Windows gives it.
    CreateControl(window_, WC_STATICW, platform::ToWide(texts::kIconName).c_str(),
                  WS_VISIBLE | SS_OWNERDRAW, WS_EX_CLIENTEDGE, ids::kPicIcon,
                  place(design::kPicIcon));
    label(ids::kLblTitle, platform::kProgramName, design::kLblTitle);
    label(ids::kLblVersion, texts::kVersionUntilLoaded, design::kLblVersion);
    label(ids::kLblDescription, texts::kCredit, design::kLblDescription);
    // SS_NOTIFY gives the label its Click; it takes no focus, so only the mouse clicks it.
    label(ids::kLblLink, texts::kHomePage, design::kLblLink, SS_NOTIFY);
    // The two lines are empty labels, painted whole by the grey and white brushes that ColourOf
    // returns.
    label(ids::kLine1_1, {}, design::kLine1_1);
    label(ids::kLine1_0, {}, design::kLine1_0);
    // Created without WS_VISIBLE, so this edit box stays hidden.
    CreateControl(window_, WC_EDITW, L"", ES_AUTOHSCROLL, 0, ids::kTxtCopy, place(design::kTxtCopy));
    txtCopyBox_.Attach(Control(ids::kTxtCopy));

    // Fonts are set with redraw off, since the box is not yet shown.
    fonts_[kTitleFontAt] = CreateDesignFont(design::kTitleFont, dpi);
    fonts_[kVersionFontAt] = CreateDesignFont(design::kVersionFont, dpi);
    fonts_[kDescriptionFontAt] = CreateDesignFont(design::kDescriptionFont, dpi);
    fonts_[kLinkFontAt] = CreateDesignFont(design::kLinkFont, dpi);
    buttonFont_ = CreateMessageFont(dpi);
    SendMessageW(Control(ids::kCmdOK), WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
    SendMessageW(Control(ids::kLblTitle), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[kTitleFontAt]), FALSE);
    SendMessageW(Control(ids::kLblVersion), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[kVersionFontAt]), FALSE);
    SendMessageW(Control(ids::kLblDescription), WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts_[kDescriptionFontAt]), FALSE);
    SendMessageW(Control(ids::kLblLink), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[kLinkFontAt]), FALSE);
    // The link's font must be set first, since the link is sized from its text measured in that
    // font.
    FitLinkToItsText(dpi);

    // Sizes the frame so that its inside matches the design's inside size at this DPI, then
    // centres it.
    const SIZE outer = OuterSize(design::kInsideSize, kBoxStyle, kBoxExStyle, false, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CentreOnScreen(window_);
}

void frmAbout::FitLinkToItsText(UINT dpi) {
    HWND link = Control(ids::kLblLink);
    const TextMeasure text = MeasureText(link);
    const design::LinkSpan span = design::PlaceLink(
        TwipsToPixels(design::kInsideSize.width, static_cast<int>(dpi)), text.width,
        text.averageCharWidth);
    // The left edge and width come from PlaceLink, the top from the design, and the height from
    // the measured text.
    SetWindowPos(link, nullptr, span.left, ToPixels(design::kLblLink, dpi).top, span.width,
                 text.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmAbout::Form_Load() {
    // The big icon is borrowed from the main window and is never destroyed here.
    const auto mainIcon =
        reinterpret_cast<HICON>(SendMessageW(mainWindow_, WM_GETICON, ICON_BIG, 0));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(mainIcon));
    // The icon's side scales with the window's DPI; at twice kDesignDotsPerInch it is loaded at
    // twice kIconImageSide. The destructor destroys icon_.
    const int side = MulDiv(design::kIconImageSide, static_cast<int>(GetDpiForWindow(window_)),
                            kDesignDotsPerInch);
    icon_ = LoadProgramIcon(side);
    const std::string version = about_box::VersionText(services_.ProgramVersion());
    // Replaces the placeholder kVersionUntilLoaded that BuildDesign wrote.
    SetWindowTextW(Control(ids::kLblVersion), platform::ToWide(version).c_str());
}

// The loop ends when cmdOK_Click destroys the window, or on WM_QUIT or an error. IsDialogMessageW
// gives Tab, Enter and Escape their dialog meaning. The re-enabling below covers the quit path,
// where cmdOK_Click never ran.
void frmAbout::RunModal() {
    ShowWindow(window_, SW_SHOWNORMAL);
    EnableWindow(mainWindow_, FALSE);
    SetFocus(Control(ids::kCmdOK));
    MSG message{};
    while (IsWindow(window_) != FALSE) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // The program is ending: leave the request to quit for the outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (IsDialogMessageW(window_, &message) == FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    EnableWindow(mainWindow_, TRUE);
    SetActiveWindow(mainWindow_);
}

LRESULT frmAbout::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                case IDCANCEL: cmdOK_Click(); return 0;
                case ids::kLblLink:
                    if (HIWORD(wParam) == STN_CLICKED) {
                        lblLink_Click();
                    }
                    return 0;
                default: break;
            }
            break;
        // Tells IsDialogMessageW that Enter presses OK.
        case DM_GETDEFID: return MAKELRESULT(ids::kCmdOK, DC_HASDEFID);
        case WM_CTLCOLORSTATIC:
            return ColourOf(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
        // The picture is the only owner-drawn control, so every WM_DRAWITEM is its own.
        case WM_DRAWITEM: DrawIcon(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        // The close button and Alt+F4 act as OK.
        case WM_CLOSE: cmdOK_Click(); return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The lines get a solid brush and no text colour. Other labels draw transparent text on the
// button-face brush; the version label, like any unlisted static, takes the system's window text
// colour.
LRESULT frmAbout::ColourOf(HWND control, HDC dc) {
    const int id = GetDlgCtrlID(control);
    if (id == ids::kLine1_1) {
        return reinterpret_cast<LRESULT>(greyBrush_);
    }
    if (id == ids::kLine1_0) {
        return reinterpret_cast<LRESULT>(whiteBrush_);
    }
    SetBkMode(dc, TRANSPARENT);
    switch (id) {
        case ids::kLblTitle:
        case ids::kLblDescription: SetTextColor(dc, ToColorRef(design::kBlack)); break;
        case ids::kLblLink: SetTextColor(dc, ToColorRef(design::kLinkBlue)); break;
        default: SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT)); break;
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// With zero width and height, DrawIconEx draws the icon at its own size. If the icon failed to
// load, a white square remains.
void frmAbout::DrawIcon(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, whiteBrush_);
    if (icon_ != nullptr) {
        DrawIconEx(item.hDC, item.rcItem.left, item.rcItem.top, icon_, 0, 0, 0, nullptr, DI_NORMAL);
    }
}

void frmAbout::lblLink_Click() { about_box::OpenHomePage(*this, services_); }

void frmAbout::cmdOK_Click() {
    // The main window takes input again before the box goes, so that Windows hands the
    // activation back to it rather than to another program.
    EnableWindow(mainWindow_, TRUE);
    DestroyWindow(window_);
}

}  // namespace ploxen::win32
