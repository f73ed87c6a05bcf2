#include "platform/qt/qt_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

#include "platform/program_version.h"

namespace ploxen::platform {

void QtServices::ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) {
    const auto qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning;
    // Qt breaks lines at LF alone; a CR left in would show as a stray glyph.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(qtIcon, ProgramName(), shown, QMessageBox::Ok, owner);
    box.exec();
}

void QtServices::CopySelection(QLineEdit& box) { box.copy(); }

void QtServices::PasteInto(QLineEdit& box) {
    // Qt's own paste deletes the selection even when the clipboard holds no text; the
    // text box's paste request leaves the box alone then.
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        return;
    }
    box.paste();
}

QString QtServices::ClipboardText() const { return QGuiApplication::clipboard()->text(); }

bool QtServices::OpenAddress(QWidget* /*owner*/, const QString& address) {
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void QtServices::ShowModal(QDialog& window) { window.exec(); }

VersionNumbers QtServices::ProgramVersion() const {
    return {.major = kVersionMajor, .minor = kVersionMinor, .revision = kVersionRevision};
}

}  // namespace ploxen::platform
