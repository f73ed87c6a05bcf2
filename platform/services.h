#pragma once

#include <QString>

class QDialog;
class QLineEdit;
class QWidget;

namespace ploxen::platform {

enum class MessageIcon { Error, Warning };

struct VersionNumbers {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// What the windows ask of the toolkit, the clipboard and the desktop shell. The windows
// receive one by reference: the program passes QtServices, tests a recording double.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    virtual ~Services() = default;

    // A modal box with one OK button, the icon and the caption "Ploxen"; returns once
    // the user has closed it. The text may hold CR LF line breaks.
    virtual void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) = 0;

    // The text box's own copy: its selection goes to the clipboard as plain text; an
    // empty selection leaves the clipboard as it was.
    virtual void CopySelection(QLineEdit& box) = 0;

    // The text box's own paste: the clipboard's text replaces its selection at its caret,
    // focused or not, without any key filter; an empty clipboard changes nothing.
    virtual void PasteInto(QLineEdit& box) = 0;

    // The clipboard's plain text as it stands now, empty when it holds none. A copy
    // request reports nothing, so this is how a caller learns whether it took.
    [[nodiscard]] virtual QString ClipboardText() const = 0;

    // Asks the desktop to open the address with its default handler; true when it did.
    virtual bool OpenAddress(QWidget* owner, const QString& address) = 0;

    // Shows the window modally and returns once it is closed; meanwhile the windows
    // beneath take no input.
    virtual void ShowModal(QDialog& window) = 0;

    [[nodiscard]] virtual VersionNumbers ProgramVersion() const = 0;

    // The caption of every message box, and the program's name wherever it is shown.
    static QString ProgramName() { return QStringLiteral("Ploxen"); }
};

}  // namespace ploxen::platform
