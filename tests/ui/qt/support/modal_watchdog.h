#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QTimer>

namespace ploxen::testing {

// For tests on the real Qt path, where a modal window blocks until someone closes it:
// one that stays open longer than a test ever keeps one fails the running test and is
// closed, so a stray message box costs seconds instead of hanging the whole run.
class ModalWatchdog final : public QObject {
public:
    static constexpr int kGraceMilliseconds = 3000;

    ModalWatchdog() {
        connect(&poll_, &QTimer::timeout, this, &ModalWatchdog::Check);
        poll_.start(100);
    }

private:
    void Check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watched_) {
            watched_ = modal;
            open_.start();
            return;
        }
        if (modal == nullptr || open_.elapsed() < kGraceMilliseconds) {
            return;
        }
        const QByteArray what = "a modal window stayed open with no one to close it: \"" +
                                modal->windowTitle().toUtf8() + "\"";
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        watched_ = nullptr;
    }

    QTimer poll_;
    QElapsedTimer open_;
    QWidget* watched_ = nullptr;
};

}  // namespace ploxen::testing
