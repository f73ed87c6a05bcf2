#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the windows ask of the toolkit, the clipboard and the desktop shell, free of any
// toolkit: the Linux program implements it through Qt (platform/qt), the Windows
// program through Win32 (platform/win32), the web page through the DOM (platform/web),
// and tests through a recording double. Text crosses this interface as UTF-8.
//
// A page cannot wait inside a call: there a modal box or window is shown and the call
// returns at once, and the page's controls hold back any selection or focus asked for
// while it is open until it has closed.
namespace ploxen::platform {

// The caption of every message box, and the program's name wherever it is shown.
inline constexpr std::string_view kProgramName = "Ploxen";

enum class MessageIcon { Error, Warning };

struct VersionNumbers {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The window a message box or a shell request belongs to, as its toolkit knows it: a
// QWidget on Linux, an HWND on Windows, the window's object in the page.
struct OwnerWindow {
    void* handle = nullptr;
    friend bool operator==(const OwnerWindow&, const OwnerWindow&) = default;
};

// A single-line text box, as the windows' shared commands and the services see it.
class TextBox {
public:
    TextBox() = default;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;
    virtual ~TextBox() = default;

    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    // Selection start 0, length the length of the text.
    virtual void SelectAll() = 0;
    [[nodiscard]] virtual std::string SelectedText() const = 0;
    // Replaces the selection, or inserts at the caret when nothing is selected.
    virtual void ReplaceSelection(std::string_view text) = 0;

    // The box's own standard clipboard requests (WM_COPY and WM_PASTE on Windows):
    // copy its selection; paste the clipboard's text over its selection, focused or
    // not, with no key filter; an empty selection or clipboard changes nothing.
    virtual void SendCopyRequest() = 0;
    virtual void SendPasteRequest() = 0;
};

// A window that runs modally: shown, then the call returns once it has closed.
class ModalWindow {
public:
    ModalWindow() = default;
    ModalWindow(const ModalWindow&) = delete;
    ModalWindow& operator=(const ModalWindow&) = delete;
    virtual ~ModalWindow() = default;

    virtual void RunModal() = 0;
};

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    virtual ~Services() = default;

    // A modal box with one OK button, the icon and the caption "Ploxen"; returns once
    // the user has closed it. The text may hold CR LF line breaks.
    virtual void ShowMessage(OwnerWindow owner, std::string_view text, MessageIcon icon) = 0;

    // The text box's own copy: its selection goes to the clipboard as plain text; an
    // empty selection leaves the clipboard as it was.
    virtual void CopySelection(TextBox& box) = 0;

    // The text box's own paste: the clipboard's text replaces its selection at its caret,
    // focused or not, without any key filter; an empty clipboard changes nothing.
    virtual void PasteInto(TextBox& box) = 0;

    // Reads the clipboard's plain text, after every copy asked for before, and hands it to
    // `then`, empty when it holds none or may not be read. A copy request reports nothing,
    // so this is how a caller learns whether it took. The desktop's clipboard answers at
    // once, before this returns; a browser's answers later, once its promise settles.
    using ClipboardTextReader = std::function<void(std::string_view text)>;
    virtual void ReadClipboardText(ClipboardTextReader then) = 0;

    // Asks the desktop to open the address with its default handler; true when it did.
    virtual bool OpenAddress(OwnerWindow owner, std::string_view address) = 0;

    // Shows the window modally and returns once it is closed; meanwhile the windows
    // beneath take no input.
    virtual void ShowModal(ModalWindow& window) = 0;

    [[nodiscard]] virtual VersionNumbers ProgramVersion() const = 0;
};

}  // namespace ploxen::platform
