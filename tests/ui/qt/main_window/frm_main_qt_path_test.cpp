// frmMain on the real Qt services: a real message box that the test closes, and real
// clipboard round trips (the offscreen platform keeps its clipboard in the process).
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/qt/qt_services.h"
#include "tests/ui/qt/main_window/main_window_fixture.h"
#include "tests/ui/qt/support/modal_watchdog.h"

using ploxen::testing::MainWindowDriver;
namespace rows = ploxen::testing::rows;

namespace {

// What the test saw of the message box it closed.
struct SeenMessageBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
};

}  // namespace

class FrmMainQtPathTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        watchdog_ = std::make_unique<ploxen::testing::ModalWatchdog>();
        main_ = std::make_unique<MainWindowDriver>(services_);
        QVERIFY(main_->Show());
    }
    void cleanup() {
        main_.reset();
        watchdog_.reset();
    }

    void aMessageIsARealModalBoxAndItsFollowUpRunsAfterItCloses() {
        main_->Type(QStringLiteral("-5"));
        main_->PickRow(0, rows::kMeters);
        SeenMessageBox seen;
        CloseTheMessageBoxOnceShown(seen);

        main_->Press(Qt::Key_Return);

        QCOMPARE(seen.caption, QStringLiteral("Ploxen"));
        QCOMPARE(seen.text, QStringLiteral("Enter a valid input value!"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
        QCOMPARE(main_->txtInput()->selectedText(), QStringLiteral("-5"));
        // The offscreen platform does not hand the activation back by itself.
        QCOMPARE(main_->window.focusWidget(), main_->txtInput());
        main_->window.activateWindow();
        QTRY_COMPARE(MainWindowDriver::FocusName(), QStringLiteral("txtInput"));
    }

    void copyAndPasteGoThroughTheSystemClipboard() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("held before"));
        main_->Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("held before"));

        main_->Type(QStringLiteral("5"));
        main_->PickRow(0, rows::kMeters);
        main_->PickRow(1, rows::kFeet);
        main_->Press(Qt::Key_Return);
        main_->Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("16.4042"));

        clipboard->setText(QStringLiteral("2.5e1 x"));
        main_->Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("52.5e1 x"));
        QCOMPARE(MainWindowDriver::FocusName(), QStringLiteral("lstUnits1"));
    }

    // The input box has no length limit of its own.
    void aVeryLongPasteStaysWhole() {
        const QString longText(100000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(longText);
        main_->Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(main_->txtInput()->text().size(), longText.size());
    }

    void pasteFromAnEmptyClipboardChangesNothing() {
        main_->Type(QStringLiteral("123"));
        main_->Press(Qt::Key_Left, Qt::ShiftModifier);
        QGuiApplication::clipboard()->clear();
        main_->Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(main_->txtInput()->text(), QStringLiteral("123"));
        QCOMPARE(main_->txtInput()->selectedText(), QStringLiteral("3"));
    }

private:
    // Watches for the modal box, notes what it shows and presses its OK button like a
    // user; QMessageBox::exec then returns inside the command under test.
    void CloseTheMessageBoxOnceShown(SeenMessageBox& seen) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            seen = {.caption = box->windowTitle(),
                    .text = box->text(),
                    .icon = box->icon(),
                    .buttons = static_cast<int>(box->buttons().size()),
                    .modal = box->isModal()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        poll->start(10);
    }

    ploxen::platform::QtServices services_;
    std::unique_ptr<ploxen::testing::ModalWatchdog> watchdog_;
    std::unique_ptr<MainWindowDriver> main_;
};

QTEST_MAIN(FrmMainQtPathTest)
#include "frm_main_qt_path_test.moc"
