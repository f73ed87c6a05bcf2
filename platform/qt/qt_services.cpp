/*
 * Carries the Services requests to Qt: a message box runs its own event loop until it is closed,
 * copy and paste go back to the text box's own requests, and addresses go to the desktop's default
 * handler through QDesktopServices.
 */
#include "platform/qt/qt_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "platform/program_version.h"
#include "platform/qt/qt_text.h"

namespace ploxen::platform {

void QtServices::ShowMessage(OwnerWindow owner, std::string_view text, MessageIcon icon) {
    // Warning, the only other icon, shows as QMessageBox::Warning.
    const auto qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning;
    // Qt breaks lines at LF alone; a CR left in would show as a stray glyph.
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(qtIcon, ToQString(kProgramName), shown, QMessageBox::Ok,
                    static_cast<QWidget*>(owner.handle));
    box.exec();
}

void QtServices::CopySelection(TextBox& box) { box.SendCopyRequest(); }

void QtServices::PasteInto(TextBox& box) { box.SendPasteRequest(); }

void QtServices::ReadClipboardText(ClipboardTextReader then) {
    then(ToUtf8(QGuiApplication::clipboard()->text()));
}

bool QtServices::OpenAddress(OwnerWindow /*owner*/, std::string_view address) {
    // StrictMode makes an address with invalid characters an invalid URL, which openUrl refuses,
    // so the call returns false.
    return QDesktopServices::openUrl(QUrl(ToQString(address), QUrl::StrictMode));
}

void QtServices::ShowModal(ModalWindow& window) { window.RunModal(); }

VersionNumbers QtServices::ProgramVersion() const {
    return {.major = kVersionMajor, .minor = kVersionMinor, .revision = kVersionRevision};
}

}  // namespace ploxen::platform
